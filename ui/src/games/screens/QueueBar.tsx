import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { FONT_MONO, THEME } from '../../theme/theme';
import { queueBar } from '../logic/downloads';
import { formatSpeed } from '../logic/format';
import type { DownloadEntry, QueueItem } from '../logic/types';

export interface QueueBarProps {
  queue: readonly QueueItem[];
  dls: readonly DownloadEntry[];
  titleOf(id: string): string;
  /** Opens the downloads screen. */
  onView(): void;
}

/** The library's one-line view of the update queue; hidden while nothing waits or runs. */
export function QueueBar({ queue, dls, titleOf, onView }: QueueBarProps) {
  const t = useTranslator();
  const bar = queueBar(queue, dls);
  if (!bar) return null;
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 12, padding: '10px 14px', borderRadius: 12, background: THEME.surface, border: `1px solid ${THEME.line}` }}>
      <Icon name="download" size={18} style={{ color: THEME.accent2 }} />
      <span style={{ fontSize: 13, fontWeight: 600, color: THEME.text }}>{bar.activeId !== null ? titleOf(bar.activeId) : t('qTitle')}</span>
      {bar.download && (
        <span dir="ltr" style={{ fontFamily: FONT_MONO, fontSize: 12, color: THEME.dim }}>
          {`${Math.round(bar.download.pct)}% · ${formatSpeed(bar.download.sp)}`}
        </span>
      )}
      {bar.waiting > 0 && <span style={{ fontSize: 12, color: THEME.faint }}>{t('qPendingN', { n: bar.waiting })}</span>}
      <button
        type="button"
        onClick={onView}
        style={{ marginInlineStart: 'auto', height: 30, padding: '0 12px', borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 12, fontWeight: 600, cursor: 'pointer' }}
      >
        {t('qView')}
      </button>
    </div>
  );
}
