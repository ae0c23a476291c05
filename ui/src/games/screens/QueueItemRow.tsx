import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { TONE_COLOURS } from '../logic/catalogue';
import { progressTexts } from '../logic/format';
import type { DownloadEntry, QueueItem } from '../logic/types';
import { QUEUE_STATES } from '../logic/updateQueue';
import { isolateRtlRuns } from './bidi';
import { ProgressBar } from './ProgressBar';

export interface QueueItemRowProps {
  item: QueueItem;
  title: string;
  /** The game's download, when it has one. */
  download?: DownloadEntry;
  onRetry(id: string): void;
  onRemove(id: string): void;
}

/** One game of the update queue: its state, progress while active, and Retry or remove. */
export function QueueItemRow({ item, title, download, onRetry, onRemove }: QueueItemRowProps) {
  const t = useTranslator();
  const state = QUEUE_STATES[item.st];
  const active = item.st === 'active' && download !== undefined;
  const texts = active ? progressTexts(download, t) : null;
  const status = texts ? isolateRtlRuns([texts.primary, texts.secondary].filter(Boolean).join(' · ')) : t(state.key);
  const reason = item.reasonKey ? t(item.reasonKey) : item.reason;
  const open = item.st === 'waiting' || item.st === 'active';
  const remove = t('qRemove');
  return (
    <li
      style={{
        listStyle: 'none',
        display: 'flex',
        flexDirection: 'column',
        gap: 6,
        padding: '10px 12px',
        borderRadius: 10,
        background: THEME.surface,
        border: `1px solid ${THEME.line}`,
        opacity: item.st === 'cancelled' ? 0.6 : 1,
      }}
    >
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <Icon
          name={state.icon}
          size={18}
          style={{ color: TONE_COLOURS[state.tone], animation: item.st === 'active' ? 'zl-pulse 1.6s ease-in-out infinite' : undefined }}
        />
        <span className="zl-clip" style={{ flex: 1, minWidth: 0, fontSize: 13, fontWeight: 600, color: THEME.text }}>{title}</span>
        <span dir={texts ? 'ltr' : undefined} style={{ fontSize: 12, color: TONE_COLOURS[state.tone] }}>
          {status}
        </span>
        {(item.st === 'failed' || item.st === 'skipped' || item.st === 'cancelled') && (
          <button
            type="button"
            onClick={() => onRetry(item.id)}
            style={{ height: 28, padding: '0 10px', borderRadius: 7, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 12, fontWeight: 600 }}
          >
            {t('qRetry')}
          </button>
        )}
        {open && (
          <button
            type="button"
            aria-label={`${remove} — ${title}`}
            title={remove}
            onClick={() => onRemove(item.id)}
            style={{ width: 28, height: 28, display: 'grid', placeItems: 'center', borderRadius: 7, border: 'none', background: 'transparent', color: THEME.dim }}
          >
            <Icon name="close" size={16} />
          </button>
        )}
      </div>
      {active && <ProgressBar pct={download.pct} height={4} label={title} />}
      {/* A failure text may come from the native side in English: it keeps its own direction. */}
      {reason && <div dir="auto" style={{ fontSize: 12, color: THEME.dim }}>{reason}</div>}
    </li>
  );
}
