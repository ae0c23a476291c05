import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { canPause, downloadCardStatusKey } from '../logic/downloads';
import { progressTexts } from '../logic/format';
import type { DownloadEntry } from '../logic/types';
import { ProgressRow } from './ProgressRow';

const iconButton = {
  width: 32,
  height: 32,
  display: 'grid',
  placeItems: 'center',
  borderRadius: 8,
  border: `1px solid ${THEME.lineStrong}`,
  background: 'transparent',
  color: THEME.text,
  cursor: 'pointer',
} as const;

export interface DownloadCardProps {
  download: DownloadEntry;
  title: string;
  /** CSS background of the game's picture. */
  art: string;
  onPauseResume(id: string): void;
  onCancel(id: string): void;
}

/** One current download: picture, title, status, pause or resume, cancel, and its progress. */
export function DownloadCard({ download, title, art, onPauseResume, onCancel }: DownloadCardProps) {
  const t = useTranslator();
  const texts = progressTexts(download, t);
  const paused = download.st === 'paused';
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10, padding: 14, borderRadius: THEME.radius, background: THEME.card, border: `1px solid ${THEME.line}` }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 12 }}>
        <div style={{ width: 74, height: 42, flex: 'none', borderRadius: 7, background: art }} />
        <div style={{ flex: 1, minWidth: 0 }}>
          <div className="zl-clip" title={title} style={{ fontSize: 14, fontWeight: 700, color: THEME.text }}>{title}</div>
          <div style={{ fontSize: 12, color: paused ? THEME.warn : THEME.accent2 }}>{t(downloadCardStatusKey(download))}</div>
        </div>
        {canPause(download) && (
          <button type="button" aria-label={t(paused ? 'dlResume' : 'dlPause')} title={t(paused ? 'dlResume' : 'dlPause')} onClick={() => onPauseResume(download.gid)} style={iconButton}>
            <Icon name={paused ? 'play_arrow' : 'pause'} size={18} />
          </button>
        )}
        <button type="button" aria-label={t('dlCancel')} title={t('dlCancel')} onClick={() => onCancel(download.gid)} style={iconButton}>
          <Icon name="close" size={18} />
        </button>
      </div>
      <ProgressRow primary={texts.primary} secondary={texts.secondary} pct={download.pct} label={title} />
    </div>
  );
}

export interface UpNextRowProps {
  download: DownloadEntry;
  title: string;
  onCancel(id: string): void;
}

/** A download still waiting for its turn: clock, title, "Queued" and cancel. */
export function UpNextRow({ download, title, onCancel }: UpNextRowProps) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '8px 12px', borderRadius: 10, background: THEME.surface, border: `1px solid ${THEME.line}` }}>
      <Icon name="schedule" size={18} style={{ color: THEME.faint }} />
      <span className="zl-clip" style={{ flex: 1, minWidth: 0, fontSize: 13, fontWeight: 600, color: THEME.text }}>{title}</span>
      <span style={{ fontSize: 12, color: THEME.faint }}>{t('stateQueued')}</span>
      <button type="button" aria-label={t('dlCancel')} title={t('dlCancel')} onClick={() => onCancel(download.gid)} style={iconButton}>
        <Icon name="close" size={18} />
      </button>
    </div>
  );
}
