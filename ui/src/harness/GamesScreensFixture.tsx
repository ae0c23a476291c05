// The four game screens over a small store of their own, with the games api on the fake shell
// bridge and the fake game host: the catalogue load at start, install states, install progress
// and game exits, the install question in the frame's confirmation dialog, and a strip that
// switches screens and shows the two badges.
import { useEffect, useMemo, useState, useSyncExternalStore } from 'react';
import { Toast, useToast } from '../components/Toast';
import { ConfirmDialog } from '../components/ConfirmDialog';
import { folderQuestion } from '../components/FolderQuestion';
import { navBadges, type ConfirmRequest } from '../frame/logic/frameState';
import { createWindowStore } from '../shared/store';
import { ALL_TAG } from '../games/logic/browse';
import { startCatalogueRetries } from '../games/catalogueRetries';
import { createGamesApi } from '../games/logic/gamesApi';
import { INITIAL_GAMES_STATE, type GamesState } from '../games/logic/types';
import { DownloadsScreen } from '../games/screens/DownloadsScreen';
import { GamesScreen } from '../games/screens/GamesScreen';
import { HomeScreen } from '../games/screens/HomeScreen';
import { installConfirmRequest } from '../games/screens/installConfirm';
import { LibraryScreen } from '../games/screens/LibraryScreen';
import { loadLiveConfig } from '../liveconfig/logic/liveConfigFile';
import type { LiveCatalogueEntry } from '../liveconfig/logic/types';
import { THEME } from '../theme/theme';
import { launcherUpdate } from '../update/launcherUpdate';
import type { HarnessContext } from './types';

export interface GamesScreensFixtureProps {
  page?: string;
  live?: string;
  name?: string;
  context: HarnessContext;
}

const PAGES = ['home', 'games', 'library', 'downloads'] as const;

type GamesStoreOf = ReturnType<typeof createWindowStore<GamesState>>;

/** The games api over the fixture's store, listening while the fixture is shown, with the catalogue loaded and retried. */
function useFixtureGamesApi(
  context: HarnessContext,
  store: GamesStoreOf,
  catalogueSyncedAt: GamesState['catalogueSyncedAt'],
  flash: ReturnType<typeof useToast>['flash'],
  setInstallError: (text: string | null) => void,
  setConfirm: (request: ConfirmRequest | null) => void,
) {
  const { record } = context;
  const api = useMemo(() => {
    const notified = record('notify');
    return createGamesApi({
      store,
      feedback: {
        notify: (kind, tk, enabled, arg) => enabled && notified(kind, tk, arg),
        notifySetting: () => true,
        flash,
        setInstallError,
      },
      checkBeforePlay: async () => {
        const check = await launcherUpdate.checkBeforePlay();
        return check.go ? null : check.message;
      },
      loadLiveConfig: (id, m) => loadLiveConfig(id, m as LiveCatalogueEntry | undefined),
      confirm: (question) => setConfirm(installConfirmRequest(question)),
      askFolder: (title, value, okLabel) => new Promise((answer) => setConfirm(folderQuestion(title, value, okLabel, answer))),
    });
  }, [store, record, flash, setInstallError, setConfirm]);

  useEffect(() => {
    context.expose({ store, api });
    const stop = api.listen();
    void api.loadCatalogue();
    const stopRetries = startCatalogueRetries(store, api.loadCatalogue);
    return () => {
      stop();
      stopRetries();
    };
    // The context is rebuilt on each render; its expose call is the same every time.
    // eslint-disable-next-line react-hooks/exhaustive-deps -- see above
  }, [api, store]);
  useEffect(() => {
    if (catalogueSyncedAt !== null) void api.syncInstalledStates();
  }, [api, catalogueSyncedAt]);
  return api;
}

interface ScreenStripProps {
  /** The screen shown, null while a game's page is open. */
  current: string | null;
  badges: ReturnType<typeof navBadges>;
  onPick: (id: string) => void;
  q: string;
  setQ: (q: string) => void;
  sort: string;
  setSort: (sort: string) => void;
  view: string;
  setView: (change: (view: string) => string) => void;
}

/** The strip that switches screens, with the two badges, the search, the sort and the view. */
function ScreenStrip({ current, badges, onPick, q, setQ, sort, setSort, view, setView }: ScreenStripProps) {
  return (
    <nav aria-label="Screens" style={{ display: 'flex', gap: 8, alignItems: 'center', padding: '10px 24px', borderBottom: `1px solid ${THEME.line}`, background: THEME.panel }}>
      {PAGES.map((id) => (
        <button key={id} type="button" data-page={id} aria-pressed={current === id} onClick={() => onPick(id)} style={{ padding: '6px 12px' }}>
          {id}
          {id === 'library' && badges.library > 0 && <span data-testid="badge-library"> {badges.library}</span>}
          {id === 'downloads' && badges.downloads > 0 && <span data-testid="badge-downloads"> {badges.downloads}</span>}
        </button>
      ))}
      <input aria-label="search" value={q} onChange={(event) => setQ(event.target.value)} style={{ marginInlineStart: 'auto' }} />
      <select aria-label="sort" value={sort} onChange={(event) => setSort(event.target.value)}>
        {['popular', 'new', 'name', 'size'].map((s) => (
          <option key={s} value={s}>{s}</option>
        ))}
      </select>
      <button type="button" aria-label="view" onClick={() => setView((v) => (v === 'grid' ? 'list' : 'grid'))}>
        {view}
      </button>
    </nav>
  );
}

export function GamesScreensFixture({ page: firstPage = 'home', live = 'Ready', name = 'Mira', context }: GamesScreensFixtureProps) {
  const [store] = useState(() => createWindowStore<GamesState>({ ...INITIAL_GAMES_STATE }));
  const state = useSyncExternalStore(store.subscribe, store.get);
  const [page, setPage] = useState(firstPage);
  const [detail, setDetail] = useState<{ id: string; back: string } | null>(null);
  const [confirm, setConfirm] = useState<ConfirmRequest | null>(null);
  const { toast, flash } = useToast();
  const [installError, setInstallError] = useState<string | null>(null);
  const [q, setQ] = useState('');
  const [sort, setSort] = useState('popular');
  const [view, setView] = useState('grid');
  const [tag, setTag] = useState(ALL_TAG);

  const api = useFixtureGamesApi(context, store, state.catalogueSyncedAt, flash, setInstallError, setConfirm);

  const navigate = (id: string) => {
    setDetail(null);
    setPage(id);
  };
  const openDetail = (id: string) => setDetail({ id, back: page });
  const base = { state, api, navigate, openDetail };
  const badges = navBadges(state);
  const setLibTab = (libTab: string) => store.update((s) => ({ ...s, libTab }));

  return (
    <div style={{ minHeight: '100vh', background: THEME.surface, color: THEME.text, display: 'flex', flexDirection: 'column' }}>
      <ScreenStrip current={detail ? null : page} badges={badges} onPick={navigate} q={q} setQ={setQ} sort={sort} setSort={setSort} view={view} setView={setView} />
      {installError && (
        <div role="alert" data-testid="install-error" style={{ margin: '12px 24px 0', padding: '8px 12px', borderRadius: 8, background: 'rgba(196,57,47,0.18)', color: THEME.text }}>
          {installError}
        </div>
      )}
      <main style={{ padding: 24 }}>
        {detail ? (
          <div data-testid="detail">
            <button type="button" onClick={() => navigate(detail.back)}>Back</button>
            <h2>{detail.id}</h2>
          </div>
        ) : page === 'home' ? (
          <HomeScreen {...base} live={live} displayName={name} />
        ) : page === 'games' ? (
          <GamesScreen {...base} q={q} setQ={setQ} sort={sort} view={view} tag={tag} setTag={setTag} />
        ) : page === 'library' ? (
          <LibraryScreen {...base} setLibTab={setLibTab} flash={flash} />
        ) : (
          <DownloadsScreen {...base} />
        )}
      </main>
      <Toast toast={toast} />
      <ConfirmDialog confirm={confirm} setConfirm={setConfirm} />
    </div>
  );
}
