// The settings screen wired to the window: its section in the frame's slice, the settings
// record, the LIVE supervision, the launcher update, the games area's folder and catalogue,
// the account's TikTok link and the problem report.
import type { Session } from '../account/logic/session';
import { TikTokLink } from '../account/screens/TikTokLink';
import type { SessionUpdate } from '../account/useSession';
import { EventChips } from '../components/EventChips';
import { useGamesSelector, useGamesServices } from '../games/useGames';
import type { LanguageCode } from '../i18n/languages';
import { useLive } from '../live/LiveContext';
import { settingsScreen } from '../settings';
import { shallowEqual } from '../shared/store';
import { useFlash, useSettings } from '../shared/windowContext';
import { useRepairActions } from '../repair';
import { launcherUpdate, useAppVersion, useUpdateState } from '../update/launcherUpdate';
import { ProblemReportForm } from './ProblemReportForm';
import { useFrameActions, useFrameSelector } from './useFrame';

export interface SettingsPageProps {
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
  language: LanguageCode;
  onLanguage: (code: LanguageCode) => void;
}

const SettingsScreen = settingsScreen.Screen;
const checkUpdate = () => launcherUpdate.checkUpdate({});

export function SettingsPage({ session, onSessionChange, onSignOut, language, onLanguage }: SettingsPageProps) {
  const section = useFrameSelector((s) => s.setSec);
  const { setSetSec } = useFrameActions();
  const { settings, setSettings } = useSettings();
  const { live, liveStatus, restartLive } = useLive();
  const flash = useFlash();
  const { update } = useUpdateState();
  const appVersion = useAppVersion();
  const games = useGamesSelector(
    (s) => ({ libraryPath: s.libraryPath, gameCount: s.games.length, catalogueSyncedAt: s.catalogueSyncedAt, running: s.running, lastGameId: s.lastGameId }),
    shallowEqual,
  );
  const { gamesApi, titleOf } = useGamesServices();
  const { startRepair } = useRepairActions();
  return (
    <SettingsScreen
      section={section}
      onSection={setSetSec}
      settings={settings}
      setSettings={setSettings}
      language={language}
      onLanguage={onLanguage}
      live={{ live, liveStatus, restartLive }}
      update={update}
      appVersion={appVersion}
      checkUpdate={checkUpdate}
      restartIntoUpdate={launcherUpdate.restartIntoUpdate}
      libraryPath={games.libraryPath}
      chooseLibrary={gamesApi.chooseLibrary}
      gameCount={games.gameCount}
      catalogueSyncedAt={games.catalogueSyncedAt}
      refreshCatalogue={gamesApi.refreshCatalogue}
      startRepair={startRepair}
      session={session}
      onSignOut={onSignOut}
      tiktokLink={<TikTokLink session={session} onSessionChange={onSessionChange} />}
      problemReport={<ProblemReportForm api={{ appVersion, running: games.running, lastGameId: games.lastGameId, live, titleOf }} />}
      eventChips={<EventChips />}
      flash={flash}
    />
  );
}
