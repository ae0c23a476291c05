import { DirectionProvider } from '@radix-ui/react-direction';
import { useLayoutEffect, useMemo, useState } from 'react';
import { SignedInPage } from './account/screens/SignedInPage';
import { SignInScreen } from './account/screens/SignInScreen';
import { useSession } from './account/useSession';
import { loadSettings } from './foundation/settings';
import { useSettingsEffects } from './foundation/useSettingsEffects';
import { applyDocumentLanguage, initialLanguage, languageDirection, type LanguageCode } from './i18n/languages';
import { makeTranslator } from './i18n/translator';
import { TranslatorProvider } from './i18n/TranslatorContext';
import { chooseLanguageAndRestamp, installedIdsFromLibrary } from './liveconfig/languageRestamp';
import { SignedInServices } from './live/screens/SignedInServices';
import { StartSequence } from './update/screens/StartSequence';

/** The main window's page: language, settings, and sign-in or the signed-in page. */
export function App() {
  const [language, setLanguage] = useState<LanguageCode>(() => initialLanguage());
  const [settings, setSettings] = useState(loadSettings);
  useSettingsEffects(settings, setSettings);
  const { session, onSignedIn, updateSession, signOut } = useSession();

  const t = useMemo(() => makeTranslator(language), [language]);
  useLayoutEffect(() => applyDocumentLanguage(language), [language]);

  const chooseLanguage = (code: LanguageCode) => {
    setLanguage(code);
    void chooseLanguageAndRestamp(code, installedIdsFromLibrary());
  };

  return (
    <DirectionProvider dir={languageDirection(language)}>
      <TranslatorProvider value={t}>
        <StartSequence>
          {session ? (
            <SignedInPage session={session} onSessionChange={updateSession} onSignOut={signOut}>
              <SignedInServices session={session} settings={settings} setSettings={setSettings} />
            </SignedInPage>
          ) : (
            <SignInScreen language={language} onLanguage={chooseLanguage} onSignedIn={onSignedIn} />
          )}
        </StartSequence>
      </TranslatorProvider>
    </DirectionProvider>
  );
}
