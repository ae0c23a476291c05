import { useTranslator } from '../../i18n/TranslatorContext';
import type { Translate } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import type { LiveState } from '../logic/liveStatus';

/** Colour, title and line of each LIVE state. */
export const LIVE_STATE_LOOK: Record<LiveState, { color: string; title: (t: Translate) => string; line: (t: Translate) => string }> = {
  Ready: { color: '#3FBF7F', title: (t) => t('liveReadyTitle'), line: (t) => t('liveReadyLine') },
  Degraded: { color: '#E0A93C', title: (t) => t('liveTitle'), line: (t) => t('liveDegradedLine') },
  'Attention Needed': { color: '#C4392F', title: (t) => t('liveTitle'), line: (t) => t('liveAttentionLine') },
};

export interface LiveStatusBlockProps {
  live: LiveState;
  /** Toggles the LIVE side panel. */
  onToggle: () => void;
}

/** The sidebar's LIVE services button: a dot in the state's colour, a title and a line. */
export function LiveStatusBlock({ live, onToggle }: LiveStatusBlockProps) {
  const t = useTranslator();
  const look = LIVE_STATE_LOOK[live];
  return (
    <button
      type="button"
      data-live-state={live}
      onClick={onToggle}
      style={{
        display: 'flex',
        alignItems: 'center',
        gap: 11,
        width: '100%',
        padding: '11px 13px',
        borderRadius: 12,
        border: `1px solid ${look.color}55`,
        background: `${look.color}14`,
        color: THEME.text,
        textAlign: 'start',
        cursor: 'pointer',
      }}
    >
      <span
        aria-hidden="true"
        style={{ width: 9, height: 9, borderRadius: '50%', background: look.color, boxShadow: `0 0 10px ${look.color}`, flex: 'none' }}
      />
      <span style={{ display: 'flex', flexDirection: 'column', gap: 2, minWidth: 0 }}>
        <span style={{ fontSize: 13, fontWeight: 700 }}>{look.title(t)}</span>
        <span className="zl-live-line" style={{ fontSize: 12, color: look.color }}>
          {look.line(t)}
        </span>
      </span>
    </button>
  );
}
