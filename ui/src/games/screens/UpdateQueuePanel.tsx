import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { hasFinished, queueBusy, queueHeadline } from '../logic/downloads';
import type { DownloadEntry, QueueItem } from '../logic/types';
import { QueueItemRow } from './QueueItemRow';

export interface UpdateQueuePanelProps {
  queue: readonly QueueItem[];
  dls: readonly DownloadEntry[];
  titleOf(id: string): string;
  onStop(): void;
  onClear(): void;
  onRetry(id: string): void;
  onRemove(id: string): void;
}

const smallButton = { height: 30, padding: '0 12px', borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 12, fontWeight: 600, cursor: 'pointer' } as const;

/** The downloads screen's update queue: headline, Stop and Clear finished, and one row per game. */
export function UpdateQueuePanel({ queue, dls, titleOf, onStop, onClear, onRetry, onRemove }: UpdateQueuePanelProps) {
  const t = useTranslator();
  if (queue.length === 0) return null;
  const headline = queueHeadline(queue);
  return (
    <section style={{ display: 'flex', flexDirection: 'column', gap: 12, padding: 16, borderRadius: THEME.radius, background: THEME.card, border: `1px solid ${THEME.line}` }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <div style={{ flex: 1, minWidth: 0 }}>
          {/* Capitals by style only: the bar shows the same text as written. */}
          <h3 style={{ margin: 0, fontSize: 12, fontWeight: 800, letterSpacing: '0.08em', textTransform: 'uppercase', color: THEME.dim }}>{t('qTitle')}</h3>
          <div style={{ fontSize: 12.5, color: THEME.faint }}>{t(headline.key, { done: headline.done, failed: headline.failed })}</div>
        </div>
        {queueBusy(queue) && (
          <button type="button" onClick={onStop} style={smallButton}>
            {t('qStop')}
          </button>
        )}
        {hasFinished(queue) && (
          <button type="button" onClick={onClear} style={smallButton}>
            {t('qClear')}
          </button>
        )}
      </div>
      <ol style={{ margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 8 }}>
        {queue.map((item) => (
          <QueueItemRow
            key={item.id}
            item={item}
            title={titleOf(item.id)}
            download={dls.find((d) => d.gid === item.id)}
            onRetry={onRetry}
            onRemove={onRemove}
          />
        ))}
      </ol>
    </section>
  );
}
