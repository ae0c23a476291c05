// The application laid out: title bar; sidebar and the stage with header, update banner and
// the page's screen; the LIVE side panel; and over everything the notification centre, the
// toast, the confirmation dialog and the onboarding. Each part selects its own data, so the
// frame itself renders again only when the page changes.
import { memo } from 'react';
import type { Session } from '../account/logic/session';
import type { SessionUpdate } from '../account/useSession';
import type { LanguageCode } from '../i18n/languages';
import { THEME } from '../theme/theme';
import { AssistantPlacement } from './AssistantPlacement';
import {
  WindowConfirmDialog,
  WindowHeader,
  WindowLivePanel,
  WindowNotifications,
  WindowOnboarding,
  WindowRepair,
  WindowSidebar,
  WindowStillWhileGameRuns,
  WindowTitleBar,
  WindowToast,
  WindowUpdateBanner,
} from './chrome';
import { StagePage } from './pages';
import { usePage } from './useFrame';

export interface AppFrameProps {
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
  language: LanguageCode;
  /** The language menu's choice: shown, stored, and stamped into the installed games' LIVE files. */
  onLanguage: (code: LanguageCode) => void;
}

export const AppFrame = memo(function AppFrame({ session, onSessionChange, onSignOut, language, onLanguage }: AppFrameProps) {
  const page = usePage();
  return (
    <div data-frame="app" style={{ height: '100%', display: 'flex', flexDirection: 'column', background: THEME.bg, color: THEME.text }}>
      <WindowStillWhileGameRuns />
      <WindowTitleBar />
      <div style={{ flex: 1, minHeight: 0, display: 'flex' }}>
        <WindowSidebar />
        <main data-frame="stage" className="zl-stage" style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', background: THEME.surface }}>
          <WindowHeader session={session} />
          <WindowUpdateBanner />
          <div style={{ flex: 1, minHeight: 0, overflowY: 'auto' }}>
            <div key={page} className="zl-page" style={{ padding: '24px 24px 36px', minHeight: '100%', boxSizing: 'border-box' }}>
              <StagePage page={page} session={session} onSessionChange={onSessionChange} onSignOut={onSignOut} language={language} onLanguage={onLanguage} />
            </div>
          </div>
          <AssistantPlacement />
          <WindowLivePanel />
        </main>
      </div>
      <WindowNotifications />
      <WindowToast />
      <WindowRepair />
      <WindowConfirmDialog />
      <WindowOnboarding />
    </div>
  );
});
