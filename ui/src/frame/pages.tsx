// The page of the stage: each games screen with the members of the games part it shows (its
// rows follow their own download's bytes); a game's page with its LIVE EVENTS section.
import { useCallback } from 'react';
import type { Session } from '../account/logic/session';
import type { SessionUpdate } from '../account/useSession';
import type { LanguageCode } from '../i18n/languages';
import { DownloadsScreen } from '../games/screens/DownloadsScreen';
import { GamesScreen } from '../games/screens/GamesScreen';
import { gameDetailScreen } from '../games/gameDetailScreen';
import { HomeScreen } from '../games/screens/HomeScreen';
import { LibraryScreen } from '../games/screens/LibraryScreen';
import { DETAIL_SHOWS, DOWNLOADS_SHOWS, GAMES_SHOWS, HOME_SHOWS, LIBRARY_SHOWS } from '../games/screens/screenProps';
import { useGameLiveFacts, useGamesPick, useGamesServices } from '../games/useGames';
import { useLiveActions } from '../live/LiveContext';
import { useRepairActions } from '../repair';
import { laterScreen } from '../shared/laterScreen';
import { gameLiveSection } from '../liveconfig';
import { usePart, usePick } from '../shared/usePick';
import { useFlash } from '../shared/windowContext';
import { toolsWorkspace } from '../streamtools';
import { EmptyScreen } from './screens/EmptyScreen';
import { SettingsPage } from './SettingsPage';
import { toolsHeader } from './toolsHeader';
import { useFrameActions } from './useFrame';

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

/** What every games screen gets besides its members of the games part: the games api and the frame's navigation. */
function useGamesScreenBase() {
  const { gamesApi } = useGamesServices();
  const { navigate, openDetail } = useFrameActions();
  return { api: gamesApi, navigate, openDetail };
}

function HomePage({ displayName }: { displayName: string }) {
  const live = usePart('live', (s) => s.live);
  return <HomeScreen {...useGamesScreenBase()} state={useGamesPick(...HOME_SHOWS)} live={live} displayName={displayName} />;
}

function GamesPage() {
  const state = useGamesPick(...GAMES_SHOWS);
  const tag = usePart('games', (s) => s.tag);
  const { setTag } = useGamesServices();
  const { q, sort, view } = usePick('frame', 'q', 'sort', 'view');
  const { setQ } = useFrameActions();
  return <GamesScreen {...useGamesScreenBase()} state={state} q={q} setQ={setQ} sort={sort} view={view} tag={tag} setTag={setTag} />;
}

function LibraryPage() {
  const { setLibTab } = useGamesServices();
  return <LibraryScreen {...useGamesScreenBase()} state={useGamesPick(...LIBRARY_SHOWS)} setLibTab={setLibTab} flash={useFlash()} />;
}

/** The downloads screen renders again for a change of its lists; a download's bytes move only its own row. */
function DownloadsPage() {
  const state = useGamesPick(...DOWNLOADS_SHOWS);
  const { gamesApi } = useGamesServices();
  const { navigate } = useFrameActions();
  return <DownloadsScreen state={state} api={gamesApi} navigate={navigate} />;
}

/** The creator page with its tab from the window store and the UI language from the creator part. */
function CreatorStage({ session }: { session: Session }) {
  const tab = usePart('frame', (s) => s.creatorTab);
  const language = usePart('creator', (s) => s.language);
  const { setCreatorTab } = useFrameActions();
  return <CreatorPage language={language} session={session} tab={tab} onTab={setCreatorTab} />;
}

/** The game's page, in a chunk of its own, with the LIVE EVENTS section in a chunk of its own. */
function DetailPage() {
  const gameId = usePart('frame', (s) => s.detail);
  const state = useGamesPick(...DETAIL_SHOWS);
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
  const { restartLive } = useLiveActions();
  // The sidebar's "LIVE Services Ready": a status was read and needs no attention.
  const servicesRunning = usePart('live', (p) => p.liveStatus !== null && p.live !== 'Attention Needed');
  const startServices = useCallback(async () => {
    const { status, reason } = await restartLive();
    return { started: status !== null, needsAccount: reason === 'need_tiktok' };
  }, [restartLive]);
  return <toolsWorkspace.Screen onStartServices={startServices} servicesRunning={servicesRunning} publishHeader={toolsHeader.set} />;
}
