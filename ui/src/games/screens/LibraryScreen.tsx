import { Icon } from '../../components/Icon';
import type { TextKey } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { isolated } from '../../shared/isolatedText';
import { THEME } from '../../theme/theme';
import { badgeSignal } from '../logic/catalogue';
import { queueBusy } from '../logic/downloads';
import { libraryList, libraryTabs, shownLibTab, showsAllBetaNote, type LibTab } from '../logic/library';
import { pendingUpdates } from '../logic/updateQueue';
import { CatalogueState } from './CatalogueState';
import { EmptyState } from './EmptyState';
import { LibraryRow } from './LibraryRow';
import { QueueBar } from './QueueBar';
import { LIBRARY_SHOWS, titles, type GamesScreenBaseProps } from './screenProps';
import { UpdateAllButtons } from './UpdateAllButtons';

export interface LibraryScreenProps extends GamesScreenBaseProps<(typeof LIBRARY_SHOWS)[number]> {
  setLibTab(tab: string): void;
  /** The toast of the frame. */
  flash(message: string, icon?: string, colour?: string): void;
}

const EMPTY: Readonly<Record<LibTab, { icon: string; title: TextKey; body: TextKey; browse?: true }>> = {
  installed: { icon: 'sports_esports', title: 'libEmptyT', body: 'libEmptyB', browse: true },
  updates: { icon: 'download_done', title: 'libUpdT', body: 'libUpdB' },
  ready: { icon: 'inventory_2', title: 'libReadyT', body: 'libReadyB' },
  recent: { icon: 'history', title: 'libRecentT', body: 'libRecentB' },
};

/** The library's tabs, each with its game count. */
function LibraryTabs({ tabs, shown, setLibTab }: { tabs: ReturnType<typeof libraryTabs>; shown: LibTab; setLibTab: (tab: string) => void }) {
  const t = useTranslator();
  return (
    <div role="group" aria-label={t('nLibrary')} style={{ display: 'flex', gap: 6, flexWrap: 'wrap', flex: 1 }}>
      {tabs.map((tab) => {
        const on = tab.id === shown;
        return (
          <button
            key={tab.id}
            type="button"
            aria-pressed={on}
            onClick={() => setLibTab(tab.id)}
            style={{
              height: 34,
              padding: '0 14px',
              borderRadius: 9,
              display: 'inline-flex',
              alignItems: 'center',
              gap: 8,
              fontSize: 13,
              fontWeight: 700,
              cursor: 'pointer',
              border: `1px solid ${on ? THEME.accent : THEME.line}`,
              background: on ? 'rgba(91,127,224,0.16)' : THEME.surface,
              color: on ? THEME.text : THEME.dim,
            }}
          >
            {t(tab.key)}
            <span data-testid={`tab-count-${tab.id}`} style={{ fontSize: 11.5, color: tab.id === 'updates' && tab.count > 0 ? THEME.warn : THEME.faint }}>
              {tab.count}
            </span>
          </button>
        );
      })}
    </div>
  );
}

/** The library: the tab strip with the update buttons, the queue bar, and the tab's games. */
export function LibraryScreen({ state, api, navigate, openDetail, setLibTab, flash }: LibraryScreenProps) {
  const t = useTranslator();
  const { games, dls, updateQueue } = state;
  const titleOf = titles(state);
  const tabs = libraryTabs(games, dls);
  const shown = shownLibTab(state.libTab, tabs);
  const list = libraryList(shown, games, dls);
  const signal = badgeSignal(games);
  const empty = EMPTY[shown];
  // The toast names the game that closed: several games may run at once.
  const stop = (id: string) => {
    api.stopGame(id);
    flash(`${isolated(titleOf(id))} · ${t('tClosed')}`, 'stop_circle', THEME.warn);
  };

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
        <LibraryTabs tabs={tabs} shown={shown} setLibTab={setLibTab} />
        <UpdateAllButtons pending={pendingUpdates(state).length} busy={queueBusy(updateQueue)} onUpdateAll={() => api.updateAll()} onStop={api.cancelQueue} />
      </div>
      <QueueBar queue={updateQueue} dls={dls} titleOf={titleOf} onView={() => navigate('downloads')} />
      {showsAllBetaNote(games, signal) && (
        <div style={{ display: 'flex', alignItems: 'center', gap: 8, fontSize: 12.5, color: THEME.dim }}>
          <Icon name="science" size={17} style={{ color: THEME.accent2 }} />
          {t('libAllBeta')}
        </div>
      )}
      {list.length === 0 && state.catalogueStatus === 'loading' ? (
        <CatalogueState status="loading" onRetry={() => void api.loadCatalogue()} />
      ) : list.length === 0 ? (
        <EmptyState
          icon={empty.icon}
          title={t(empty.title)}
          body={t(empty.body)}
          {...(empty.browse && { actionLabel: t('libEmptyC'), onAction: () => navigate('games') })}
        />
      ) : (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
          {list.map((game) => (
            <LibraryRow
              key={game.id}
              game={game}
              title={titleOf(game.id)}
              download={dls.find((d) => d.gid === game.id)}
              queueItem={updateQueue.find((i) => i.id === game.id)}
              launching={state.launching}
              running={state.runningIds.includes(game.id) || state.running === game.id ? game.id : null}
              signal={signal}
              onOpen={openDetail}
              onPrimary={(g) => api.primaryAction(g, titleOf(g.id), t)}
              onStop={() => stop(game.id)}
            />
          ))}
        </div>
      )}
    </div>
  );
}
