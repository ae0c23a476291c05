// The alert's eight looks, each drawn the way the overlay draws it, in the alert's accent.
import type { CSSProperties } from 'react';
import type { TextKey } from '../../../i18n/translator';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { ALERT_THEMES } from '../../config';

type AlertTheme = (typeof ALERT_THEMES)[number];

const LABELS: Record<AlertTheme, TextKey> = {
  card: 'scThemeCard', bar: 'scThemeBar', minimal: 'scThemeMinimal', glow: 'scThemeGlow',
  outline: 'scThemeOutline', badge: 'scThemeBadge', panel: 'scThemePanel', spotlight: 'scThemeSpotlight',
};

/** How each look is drawn: all start from a dark translucent box with 7-pixel corners. */
export function themePreview(theme: AlertTheme, accent: string): CSSProperties {
  const base: CSSProperties = { background: 'rgba(10,11,16,0.72)', borderRadius: 7 };
  switch (theme) {
    case 'card': return { ...base, border: `1px solid ${accent}` };
    case 'bar': return { ...base, borderRadius: 0, borderInlineStart: `4px solid ${accent}` };
    case 'minimal': return { ...base, background: 'transparent' };
    case 'glow': return { ...base, boxShadow: `inset 0 0 0 1.5px ${accent}, 0 0 14px ${accent}` };
    case 'outline': return { ...base, background: 'rgba(4,5,8,0.85)', border: `2px solid ${accent}` };
    case 'badge': return { ...base, borderRadius: 999, border: `1.5px solid ${accent}` };
    case 'panel': return { ...base, borderRadius: 5, background: '#0b0c11', borderTop: `3px solid ${accent}` };
    case 'spotlight': return { ...base, background: `radial-gradient(circle at center, ${accent}, transparent 70%)` };
  }
}

export function ThemePicker({ value, accent, onChange }: { value: AlertTheme; accent: string; onChange(theme: AlertTheme): void }) {
  const t = useTranslator();
  return (
    <div role="group" aria-label={t('scTheme')} style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(92px, 1fr))', gap: 8 }}>
      {ALERT_THEMES.map((theme) => (
        <button key={theme} type="button" aria-pressed={value === theme} onClick={() => onChange(theme)}
          style={{ display: 'flex', flexDirection: 'column', gap: 6, alignItems: 'stretch', padding: 6, borderRadius: 10, cursor: 'pointer',
            background: THEME.surface, border: `1px solid ${value === theme ? THEME.accent : THEME.line}`, color: THEME.text, fontSize: 12 }}>
          <span aria-hidden="true" style={{ height: 34, display: 'flex', alignItems: 'center', justifyContent: 'center', color: '#fff', fontSize: 11, fontWeight: 700, ...themePreview(theme, accent) }}>
            Aa
          </span>
          {t(LABELS[theme])}
        </button>
      ))}
    </div>
  );
}
