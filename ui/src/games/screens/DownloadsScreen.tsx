import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { bulkPause, downloadGroups, queueBusy } from '../logic/downloads';
import { pendingUpdates } from '../logic/updateQueue';
import { memo } from 'react';
import { useFreshDownload } from '../useGames';
import { DownloadCard, UpNextRow, type DownloadCardProps } from './DownloadCard';
import { EmptyState } from './EmptyState';
import { DOWNLOADS_SHOWS, titles, type GamesScreenBaseProps } from './screenProps';
import { UpdateAllButtons } from './UpdateAllButtons';
import { UpdateQueuePanel } from './UpdateQueuePanel';

export type DownloadsScreenProps = Omit<GamesScreenBaseProps<(typeof DOWNLOADS_SHOWS)[number]>, 'openDetail'>;

/** A current download's card, following its own entry in the window's store. */
const DownloadRow = memo(function DownloadRow({ download, ...rest }: DownloadCardProps) {
  return <DownloadCard download={useFreshDownload(download)} {...rest} />;
});

const heading = { margin: 0, fontSize: 15, fontWeight: 800, color: THEME.text } as const;

/** The update queue, the current downloads with pause and cancel, and the downloads waiting their turn. */
export function DownloadsScreen({ state, api, navigate }: DownloadsScreenProps) {
  const t = useTranslator();
  const { dls, updateQueue, games } = state;
  const titleOf = titles(state);
  if (dls.length === 0 && updateQueue.length === 0) {
    return <EmptyState icon="download_done" title={t('dlNone')} body={t('dlNoneB')} actionLabel={t('libEmptyC')} onAction={() => navigate('games')} />;
  }
  const groups = downloadGroups(dls, updateQueue);
  const bulk = bulkPause(groups);
  const artOf = (id: string) => games.find((g) => g.id === id)?.art ?? THEME.raised;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 18 }}>
      <UpdateQueuePanel
        queue={updateQueue}
        dls={dls}
        titleOf={titleOf}
        onStop={api.cancelQueue}
        onClear={api.clearQueue}
        onRetry={api.retryQueued}
        onRemove={api.removeFromQueue}
      />
      {groups.own.length === 0 ? (
        <div style={{ display: 'flex', justifyContent: 'flex-end' }}>
          <UpdateAllButtons
            pending={pendingUpdates(state).length}
            busy={queueBusy(updateQueue)}
                onUpdateAll={() => api.updateAll()}
            onStop={api.cancelQueue}
          />
        </div>
      ) : (
        <section style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
          <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
            <h2 style={{ ...heading, flex: 1 }}>{t('dlActive')}</h2>
            <button
              type="button"
              onClick={() => bulk.ids.forEach(api.pauseResume)}
              style={{ height: 32, padding: '0 12px', borderRadius: 8, display: 'inline-flex', alignItems: 'center', gap: 6, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 12.5, fontWeight: 700, cursor: 'pointer' }}
            >
              <Icon name={bulk.icon} size={17} />
              {t(bulk.key)}
            </button>
          </div>
          {groups.current.map((d) => (
            <DownloadRow key={d.gid} download={d} title={titleOf(d.gid)} art={artOf(d.gid)} onPauseResume={api.pauseResume} onCancel={api.cancelDownload} />
          ))}
        </section>
      )}
      {groups.next.length > 0 && (
        <section style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
          <h2 style={heading}>{t('dlNext')}</h2>
          {groups.next.map((d) => (
            <UpNextRow key={d.gid} download={d} title={titleOf(d.gid)} onCancel={api.cancelDownload} />
          ))}
        </section>
      )}
    </div>
  );
}
