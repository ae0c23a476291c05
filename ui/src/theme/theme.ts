// The page's design tokens; every screen's inline styles read these.
export const THEME = {
  bg: '#08090C',
  panel: '#0B0C10',
  surface: '#0E1015',
  card: '#12141A',
  raised: '#171A21',
  line: 'rgba(255,255,255,0.06)',
  lineStrong: 'rgba(255,255,255,0.12)',
  text: '#EEF0F5',
  dim: '#9BA3B4',
  faint: '#6E7687',
  accent: '#5B7FE0',
  accent2: '#8AA6E8',
  good: '#3FBF7F',
  warn: '#E0A33F',
  bad: '#C4392F',
  radius: 14,
} as const;

export type Theme = typeof THEME;

/** The text font stack: Archivo, Cyrillic from Golos Text, Arabic script from IBM Plex Sans Arabic, then system fallbacks. */
export const FONT_TEXT = "'Archivo', 'Golos Text', 'IBM Plex Sans Arabic', 'Helvetica Neue', Helvetica, sans-serif";

/** The monospaced stack most screens use. */
export const FONT_MONO = "'JetBrains Mono', ui-monospace, monospace";
