// The application laid out: title bar; sidebar and the stage with header, update banner and
// the page's screen; the LIVE side panel; and over everything the notification centre, the
// toast, the confirmation dialog and the onboarding.
import type { Session } from '../account/logic/session';
import type { SessionUpdate } from '../account/useSession';
import { EventChips } from '../components/EventChips';
import { DownloadsScreen } from '../games/screens/DownloadsScreen';
import { GamesScreen } from '../games/screens/GamesScreen';
import { HomeScreen } from '../games/screens/HomeScreen';
import { LibraryScreen } from '../games/screens/LibraryScreen';
import { Toast } from '../components/Toast';
import type { LanguageCode } from '../i18n/languages';
import { useTranslator } from '../i18n/TranslatorContext';
import { useStillStage } from '../theme/stageStill';
import { THEME } from '../theme/theme';
import { OnboardingOverlay } from '../update/screens/Onboarding';
import { UpdateBanner } from '../update/screens/UpdateBanner';
import { UpdateChip } from '../update/screens/UpdateChip';
import { ConfirmDialog } from './ConfirmDialog';
import { Header } from './Header';
import { LivePanelPlacement } from './LivePanelPlacement';
import { navBadges } from './logic/frameState';
import { NotificationCentre } from './NotificationCentre';
import { EmptyScreen } from './screens/EmptyScreen';
import { SettingsScreen } from './screens/SettingsScreen';
import { Sidebar } from './Sidebar';
import { TitleBar } from './TitleBar';
import type { LauncherApi } from './useLauncherApi';

export interface AppFrameProps {
  api: LauncherApi;
  language: LanguageCode;
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
}

/** The guided repair arrives later; until then the LIVE panel's repair button does nothing. */
const startRepair = () => {};

export function AppFrame({ api, language, session, onSessionChange, onSignOut }: AppFrameProps) {
  const t = useTranslator();
  useStillStage('game', api.running !== null);
  const games = { state: api, api: api.gamesApi, t, navigate: api.navigate, openDetail: api.openDetail };
  const screen =
    api.page === 'settings' ? (
      <SettingsScreen session={session} onSessionChange={onSessionChange} onSignOut={onSignOut} />
    ) : api.page === 'home' ? (
      <HomeScreen {...games} live={api.live} displayName={session.displayName} />
    ) : api.page === 'games' ? (
      <GamesScreen {...games} q={api.q} setQ={api.setQ} sort={api.sort} view={api.view} tag={api.tag} setTag={api.setTag} />
    ) : api.page === 'library' ? (
      <LibraryScreen {...games} setLibTab={api.setLibTab} flash={api.flash} />
    ) : api.page === 'downloads' ? (
      <DownloadsScreen {...games} />
    ) : (
      <EmptyScreen page={api.page} />
    );
  return (
    <div data-frame="app" style={{ height: '100%', display: 'flex', flexDirection: 'column', background: THEME.bg, color: THEME.text }}>
      <TitleBar
        chip={
          <UpdateChip update={api.update} appVersion={api.appVersion} checkUpdate={api.checkUpdate} applyUpdate={api.applyUpdate}
            restartIntoUpdate={api.restartIntoUpdate} flash={api.flash} />
        }
      />
      <div style={{ flex: 1, minHeight: 0, display: 'flex' }}>
        <Sidebar page={api.page} navigate={api.navigate} badges={navBadges(api)} live={api.live} liveOpen={api.liveOpen} setLiveOpen={api.setLiveOpen} />
        <main data-frame="stage" className="zl-stage" style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', background: THEME.surface }}>
          <Header page={api.page} goBack={api.goBack} navigate={api.navigate} q={api.q} setQ={api.setQ} sort={api.sort} setSort={api.setSort}
            view={api.view} setView={api.setView} unread={api.unread} setNotifOpen={api.setNotifOpen} session={session} />
          <UpdateBanner update={api.update} applyUpdate={api.applyUpdate} />
          <div style={{ flex: 1, minHeight: 0, overflowY: 'auto' }}>
            <div key={api.page} className="zl-page" style={{ padding: '24px 24px 36px', minHeight: '100%', boxSizing: 'border-box' }}>
              {screen}
            </div>
          </div>
          {/* The creator assistant's button and the repair chip take their places here when those areas land. */}
          <LivePanelPlacement live={api} flash={api.flash} onRepair={startRepair} />
        </main>
      </div>
      {api.notifOpen && (
        <NotificationCentre notifs={api.notifs} language={language} markAllRead={api.markAllRead} onClose={() => api.setNotifOpen(false)} />
      )}
      <Toast toast={api.toast} />
      {/* The repair dialog goes here, below the confirmation dialog. */}
      <ConfirmDialog confirm={api.confirm} setConfirm={api.setConfirm} />
      <OnboardingOverlay settings={api.settings} setSettings={api.setSettings} eventChips={<EventChips />} />
    </div>
  );
}
