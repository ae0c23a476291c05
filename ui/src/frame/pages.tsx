// The page of the stage: each games screen with its data from the games hooks; a game's page
// with its LIVE EVENTS section.
import type { Session } from '../account/logic/session';
import type { SessionUpdate } from '../account/useSession';
import type { LanguageCode } from '../i18n/languages';
import { useCreatorLanguage } from '../creator';
import { DownloadsScreen } from '../games/screens/DownloadsScreen';
import { GamesScreen } from '../games/screens/GamesScreen';
import { gameDetailScreen } from '../games/gameDetailScreen';
import { HomeScreen } from '../games/screens/HomeScreen';
import { LibraryScreen } from '../games/screens/LibraryScreen';
import { alikeButInstallBytes, useGameLiveFacts, useGamesSelector, useGamesServices, useGamesState } from '../games/useGames';
import { useLive } from '../live/LiveContext';
import { useRepairActions } from '../repair';
import { laterScreen } from '../shared/laterScreen';
import { gameLiveSection } from '../liveconfig';
import { shallowEqual } from '../shared/store';
import { useFlash } from '../shared/windowContext';
import { toolsWorkspace } from '../streamtools';
import { EmptyScreen } from './screens/EmptyScreen';
import { SettingsPage } from './SettingsPage';
import { toolsHeader } from './toolsHeader';
import { useFrameActions, useFrameSelector } from './useFrame';

export interface StagePageProps {
  page: string;
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
  language: LanguageCode;
  onLanguage: (code: LanguageCode) => void;
}

// The creator page is a chunk of its own, fetched when the frame first shows it.
const CreatorPage = laterScreen(() => import('../creator/screens/CreatorPage').then((m) => m.CreatorPage)).Screen;

export function StagePage({ page, session, onSessionChange, onSignOut, language, onLanguage }: StagePageProps) {
  if (page === 'settings') {
    return <SettingsPage session={session} onSessionChange={onSessionChange} onSignOut={onSignOut} language={language} onLanguage={onLanguage} />;
  }
  if (page === 'home') return <HomePage displayName={session.displayName} />;
  if (page === 'games') return <GamesPage />;
  if (page === 'library') return <LibraryPage />;
  if (page === 'downloads') return <DownloadsPage />;
  if (page === 'creator') return <CreatorStage session={session} />;
  if (page === 'detail') return <DetailPage />;
  if (page === 'tools') return <ToolsPage />;
  return <EmptyScreen page={page} />;
}

/** What every games screen gets: the games slice, the games api and the frame's navigation. */
function useGamesScreenBase() {
  const state = useGamesState();
  const { gamesApi } = useGamesServices();
  const { navigate, openDetail } = useFrameActions();
  return { state, api: gamesApi, navigate, openDetail };
}

function HomePage({ displayName }: { displayName: string }) {
  const { live } = useLive();
  return <HomeScreen {...useGamesScreenBase()} live={live} displayName={displayName} />;
}

function GamesPage() {
  const base = useGamesScreenBase();
  const { setTag } = useGamesServices();
  const { q, sort, view } = useFrameSelector((s) => ({ q: s.q, sort: s.sort, view: s.view }), shallowEqual);
  const { setQ } = useFrameActions();
  return <GamesScreen {...base} q={q} setQ={setQ} sort={sort} view={view} tag={base.state.tag} setTag={setTag} />;
}

function LibraryPage() {
  const { setLibTab } = useGamesServices();
  return <LibraryScreen {...useGamesScreenBase()} setLibTab={setLibTab} flash={useFlash()} />;
}

/** The downloads screen renders again for a change of its lists; a download's bytes move only its own row. */
function DownloadsPage() {
  const state = useGamesSelector((s) => s, alikeButInstallBytes);
  const { gamesApi } = useGamesServices();
  const { navigate } = useFrameActions();
  return <DownloadsScreen state={state} api={gamesApi} navigate={navigate} />;
}

/** The creator page with its tab from the window store and the UI language from the creator connection. */
function CreatorStage({ session }: { session: Session }) {
  const tab = useFrameSelector((s) => s.creatorTab);
  const { setCreatorTab } = useFrameActions();
  return <CreatorPage language={useCreatorLanguage()} session={session} tab={tab} onTab={setCreatorTab} />;
}

/** The game's page, in a chunk of its own, with the LIVE EVENTS section in a chunk of its own. */
function DetailPage() {
  const gameId = useFrameSelector((s) => s.detail);
  const state = useGamesState();
  const { gamesApi } = useGamesServices();
  const { setConfirm } = useFrameActions();
  const { startRepair } = useRepairActions();
  const flash = useFlash();
  if (!gameId) return null;
  return (
    <div data-screen="detail">
      <gameDetailScreen.Screen gameId={gameId} state={state} api={gamesApi} startRepair={startRepair} setConfirm={setConfirm} flash={flash}
        liveSection={<DetailLiveSection gameId={gameId} />} />
    </div>
  );
}

function DetailLiveSection({ gameId }: { gameId: string }) {
  const { entry, installed } = useGameLiveFacts(gameId);
  return <gameLiveSection.Screen gameId={gameId} entry={entry} installed={installed} />;
}

/** The stream tools' workspace, in a chunk of its own; it fills the frame's tools slot while shown. */
function ToolsPage() {
  const { restartLive } = useLive();
  return <toolsWorkspace.Screen onStartServices={restartLive} publishHeader={toolsHeader.set} />;
}
