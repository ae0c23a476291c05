// The settings screen wired to the window: the page's language, the account's session, TikTok
// link and sign-out, and the problem report; each section reads the rest itself.
import type { Session } from '../account/logic/session';
import { TikTokLink } from '../account/screens/TikTokLink';
import type { SessionUpdate } from '../account/useSession';
import type { LanguageCode } from '../i18n/languages';
import { settingsScreen } from '../settings';
import { ProblemReportPlacement } from './ProblemReportForm';

export interface SettingsPageProps {
  session: Session;
  onSessionChange: (update: SessionUpdate) => void;
  onSignOut: () => void;
  language: LanguageCode;
  onLanguage: (code: LanguageCode) => void;
}

const SettingsScreen = settingsScreen.Screen;

export function SettingsPage({ session, onSessionChange, onSignOut, language, onLanguage }: SettingsPageProps) {
  return (
    <SettingsScreen
      language={language}
      onLanguage={onLanguage}
      account={{ session, onSignOut, tiktokLink: <TikTokLink session={session} onSessionChange={onSessionChange} /> }}
      problemReport={<ProblemReportPlacement />}
    />
  );
}
