import { DirectionProvider } from '@radix-ui/react-direction';
import { useEffect, useLayoutEffect, useMemo, useState } from 'react';
import { useSession } from './account/useSession';
import { afterFirstPaint } from './foundation/afterFirstPaint';
import { laterScreen } from './foundation/laterScreen';
import { loadSettings } from './foundation/settings';
import { useSettingsEffects } from './foundation/useSettingsEffects';
import { useLauncherApi } from './frame/useLauncherApi';
import { applyDocumentLanguage, initialLanguage, languageDirection, type LanguageCode } from './i18n/languages';
import { makeTranslator } from './i18n/translator';
import { TranslatorProvider, useTranslator } from './i18n/TranslatorContext';
import type { HotkeyActions } from './keyactions/useHotkeyActions';
import { chooseLanguageAndRestamp, installedGameIds } from './liveconfig/languageRestamp';
import { THEME } from './theme/theme';
import { legalAcceptance, StartSequence } from './update/screens/StartSequence';
import { useUpdateInstalledToast } from './update/useUpdateInstalledToast';

// The screens after the start gate are chunks of their own: the first paint loads only the gate,
// and the rest is fetched right after it, long before the gate opens.
const signInScreen = laterScreen(() => import('./account/screens/SignInScreen').then((m) => m.SignInScreen));
const appFrame = laterScreen(() => import('./frame/AppFrame').then((m) => m.AppFrame));
const keyActions = laterScreen(() => import('./keyactions/KeyActions').then((m) => m.KeyActions));
const SignInScreen = signInScreen.Screen;
const AppFrame = appFrame.Screen;
const KeyActions = keyActions.Screen;

/** Until the key actions' chunk is in: no failures, and nothing to suspend. */
const NO_HOTKEY_ACTIONS: HotkeyActions = { failures: {}, setRecording: () => {} };

/** The main window's page: language and direction, with the translator for everything below. */
export function App() {
  const [language, setLanguage] = useState<LanguageCode>(() => initialLanguage());
  const t = useMemo(() => makeTranslator(language), [language]);
  useLayoutEffect(() => applyDocumentLanguage(language), [language]);
  useEffect(() => afterFirstPaint(() => void Promise.all([legalAcceptance.preload(), signInScreen.preload(), appFrame.preload(), keyActions.preload()])), []);

  return (
    <DirectionProvider dir={languageDirection(language)}>
      <TranslatorProvider value={t}>
        <MainWindow language={language} onLanguage={setLanguage} />
      </TranslatorProvider>
    </DirectionProvider>
  );
}

/** Settings, session and the page state; the start gate, legal acceptance, sign-in, then the application. */
function MainWindow({ language, onLanguage }: { language: LanguageCode; onLanguage: (code: LanguageCode) => void }) {
  const [settings, setSettings] = useState(loadSettings);
  useSettingsEffects(settings, setSettings);
  const { session, onSignedIn, updateSession, signOut } = useSession();
  const api = useLauncherApi({ session, settings, setSettings });
  const t = useTranslator();
  const [hotkeyActions, setHotkeyActions] = useState(NO_HOTKEY_ACTIONS);
  // Every language menu: show the language, store it, then restamp the installed games' LIVE
  // files (the game list as shown, in list order; not awaited).
  const chooseLanguage = (code: LanguageCode) => {
    onLanguage(code);
    const games = (api.games ?? []).map((game) => ({ id: game.id, state: game.st }));
    void chooseLanguageAndRestamp(code, installedGameIds(games));
  };
  useUpdateInstalledToast(api.update.status, settings.notifyRestart, api.flash);

  // A failed install or launch shows as a red toast, then the text is cleared.
  const { installError, flash, setInstallError } = api;
  useEffect(() => {
    if (!installError) return;
    flash(installError, 'error', THEME.bad);
    setInstallError(null);
  }, [installError, flash, setInstallError]);

  return (
    <>
      {/* The global hotkeys and the bridge's desktop key feed live as long as the window. */}
      <KeyActions api={api} t={t} sessionToken={session?.sessionToken} onActions={setHotkeyActions} />
      <StartSequence>
        {session ? (
          <div dir={languageDirection(language)} style={{ height: '100%' }}>
            <AppFrame
              api={api}
              language={language}
              session={session}
              hotkeyActions={hotkeyActions}
              onSessionChange={updateSession}
              onSignOut={signOut}
            />
          </div>
        ) : (
          <SignInScreen language={language} onLanguage={chooseLanguage} onSignedIn={onSignedIn} />
        )}
      </StartSequence>
    </>
  );
}
