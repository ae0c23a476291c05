// Pieces both report screens use: the stream buttons, the figure tiles and a rule-impact row.
import { OutsideName } from '../../../components/OutsideName';
import { formatCount } from '../../../i18n/formatCount';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { formatDuration } from '../../../shared/format';
import { THEME } from '../../../theme/theme';
import type { StreamSummary } from '../../bridge';
import { dayMonth, lineStyle } from '../../rehearsal/screens/bits';
import { impactRow } from '../logic/impact';
import type { ImpactRule } from '../logic/shapes';

export function StreamPicker({ streams, selected, select, locale }: { streams: StreamSummary[]; selected: string | null; select(id: string): void; locale: string }) {
  const t = useTranslator();
  return (
    <div data-stream-picker style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
      {streams.map((stream) => (
        <button key={stream.id} type="button" data-stream={stream.id} aria-pressed={stream.id === selected} onClick={() => select(stream.id)}
          style={{ padding: '6px 10px', borderRadius: 9, cursor: 'pointer', fontSize: 12, color: THEME.text, textAlign: 'start',
            border: `1px solid ${stream.id === selected ? THEME.accent : THEME.lineStrong}`, background: stream.id === selected ? THEME.raised : THEME.surface }}>
          <strong>{dayMonth(locale, stream.startedAt)}</strong>
          <span style={{ color: THEME.dim }}>
            {' '}
            {t('dgDiamonds', { n: formatCount(stream.coins) })}
            {' · '}
            {formatDuration(Math.max(0, stream.lastEventAt - stream.startedAt) / 1000)}
          </span>
        </button>
      ))}
    </div>
  );
}

export function Tiles({ tiles }: { tiles: { label: string; value: string }[] }) {
  return (
    <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(110px, 1fr))', gap: 8 }}>
      {tiles.map((tile) => (
        <div key={tile.label} data-tile={tile.label} style={{ padding: '10px 12px', borderRadius: 10, background: THEME.surface, border: `1px solid ${THEME.line}` }}>
          <div style={{ fontSize: 18, fontWeight: 700, color: THEME.text }}>{tile.value}</div>
          <div style={{ fontSize: 12, color: THEME.dim }}>{tile.label}</div>
        </div>
      ))}
    </div>
  );
}

export function ImpactRows({ rules, recap = false, windowMs }: { rules: ImpactRule[]; recap?: boolean; windowMs?: number }) {
  const t = useTranslator();
  return (
    <ul style={{ margin: 0, padding: 0, listStyle: 'none', display: 'flex', flexDirection: 'column', gap: 8 }}>
      {rules.map((rule, i) => {
        const row = impactRow(t, rule, { recap, windowMs });
        return (
          <li key={`${rule.ruleId ?? ''}${i}`} data-impact-row={rule.ruleId} style={{ padding: '8px 12px', borderRadius: 10, background: THEME.surface, border: `1px solid ${THEME.line}` }}>
            <p style={{ ...lineStyle, color: THEME.text }}>
              <strong><OutsideName text={row.name} /></strong> · {row.fired}
            </p>
            <p style={lineStyle}>{row.followed}</p>
            {row.basis && <p style={lineStyle}>{row.basis}</p>}
            {row.pending && <p style={lineStyle}>{row.pending}</p>}
          </li>
        );
      })}
    </ul>
  );
}

/** The newest stream while none is picked. */
export const pickedOr = (picked: string | null, streams: StreamSummary[] | null) => picked ?? streams?.[0]?.id ?? null;
