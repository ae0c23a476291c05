import { DirectionProvider } from '@radix-ui/react-direction';
import { useEffect, useLayoutEffect, useMemo, useState } from 'react';
import { useSession } from './account/useSession';
import { CreatorConnectionProvider } from './creator';
import { afterFirstPaint } from './shared/afterFirstPaint';
import { laterScreen } from './shared/laterScreen';
import { loadSettings } from './shared/settings';
import { useSettingsEffects } from './shared/useSettingsEffects';
import { useWindowSetup } from './frame/useWindowSetup';
import { WindowProviders } from './frame/WindowProviders';
import { useStoreSelector } from './shared/store';
import { applyDocumentLanguage, initialLanguage, languageDirection, type LanguageCode } from './i18n/languages';
import { makeTranslator } from './i18n/translator';
import { TranslatorProvider } from './i18n/TranslatorContext';
import { chooseLanguageAndRestamp, installedGameIds } from './liveconfig/languageRestamp';
import { THEME } from './theme/theme';
import { legalAcceptance, StartSequence } from './update/screens/StartSequence';
import { useUpdateState } from './update/launcherUpdate';
import { useUpdateInstalledToast } from './update/useUpdateInstalledToast';

// The screens after the start gate are chunks of their own: the first paint loads only the gate,
// and the rest is fetched right after it, long before the gate opens.
const signInScreen = laterScreen(() => import('./account/screens/SignInScreen').then((m) => m.SignInScreen));
const appFrame = laterScreen(() => import('./frame/AppFrame').then((m) => m.AppFrame));
const keyActions = laterScreen(() => import('./keyactions/KeyActions').then((m) => m.KeyActions));
const SignInScreen = signInScreen.Screen;
const AppFrame = appFrame.Screen;
const KeyActions = keyActions.Screen;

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
  const windowSetup = useWindowSetup({ session, settings });
  const { store, flash, actions } = windowSetup;
  const settingsAccess = useMemo(() => ({ settings, setSettings }), [settings]);
  // Every language menu: show the language, store it, then restamp the installed games' LIVE
  // files (the game list as shown, in list order; not awaited).
  const chooseLanguage = (code: LanguageCode) => {
    onLanguage(code);
    const games = store.get().games.games.map((game) => ({ id: game.id, state: game.st }));
    void chooseLanguageAndRestamp(code, installedGameIds(games));
  };
  useUpdateInstalledToast(useUpdateState().update.status, settings.notifyRestart, flash);

  // A failed install or launch shows as a red toast, then the text is cleared.
  const installError = useStoreSelector(store, (s) => s.frame.installError);
  const { setInstallError } = actions;
  useEffect(() => {
    if (!installError) return;
    flash(installError, 'error', THEME.bad);
    setInstallError(null);
  }, [installError, flash, setInstallError]);

  return (
    <WindowProviders window={windowSetup} settings={settingsAccess}>
      <CreatorConnectionProvider session={session} language={language}>
        {/* The global hotkeys and the bridge's desktop key feed live as long as the window. */}
        <KeyActions sessionToken={session?.sessionToken} />
        <StartSequence>
          {session ? (
            <div dir={languageDirection(language)} style={{ height: '100%' }}>
              <AppFrame session={session} onSessionChange={updateSession} onSignOut={signOut} language={language} onLanguage={chooseLanguage} />
            </div>
          ) : (
            <SignInScreen language={language} onLanguage={chooseLanguage} onSignedIn={onSignedIn} />
          )}
        </StartSequence>
      </CreatorConnectionProvider>
    </WindowProviders>
  );
}
