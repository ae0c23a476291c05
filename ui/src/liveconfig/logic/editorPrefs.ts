// The per-game choices the editor remembers: the tab and which sections are open.

export const LIVE_TABS = ['room', 'run', 'look'] as const;
export type LiveTab = (typeof LIVE_TABS)[number];

/** The stored tab; anything else (or nothing) is the first tab. */
export function parseTab(stored: string | null): LiveTab {
  return (LIVE_TABS as readonly string[]).includes(stored ?? '') ? (stored as LiveTab) : 'room';
}

export type OpenSections = Readonly<Record<string, boolean>>;

/** Sections that start closed; every other key starts open. */
const CLOSED_BY_DEFAULT = new Set(['commands', 'gifts.none']);

/** The stored map of open sections; text that is not a JSON object is an empty map. */
export function parseOpenSections(stored: string | null): OpenSections {
  if (stored === null) return {};
  try {
    const value: unknown = JSON.parse(stored);
    if (typeof value !== 'object' || value === null || Array.isArray(value)) return {};
    return Object.fromEntries(Object.entries(value).filter(([, open]) => typeof open === 'boolean')) as OpenSections;
  } catch {
    return {};
  }
}

export function isSectionOpen(sections: OpenSections, key: string): boolean {
  return Object.hasOwn(sections, key) ? sections[key] : !CLOSED_BY_DEFAULT.has(key);
}

/** The map with one section flipped; the whole map is what gets stored. */
export function toggledSections(sections: OpenSections, key: string): OpenSections {
  return { ...sections, [key]: !isSectionOpen(sections, key) };
}
