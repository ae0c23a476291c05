import { DirectionProvider } from '@radix-ui/react-direction';
import { useLayoutEffect, useMemo, useState } from 'react';
import { FoundationFrame } from './frame/FoundationFrame';
import { loadSettings } from './foundation/settings';
import { useSettingsEffects } from './foundation/useSettingsEffects';
import { applyDocumentLanguage, initialLanguage, languageDirection, saveLanguage, type LanguageCode } from './i18n/languages';
import { makeTranslator } from './i18n/translator';
import { TranslatorProvider } from './i18n/TranslatorContext';
import { StartSequence } from './update/screens/StartSequence';

/** The main window's page: language, settings and the frame. */
export function App() {
  const [language, setLanguage] = useState<LanguageCode>(() => initialLanguage());
  const [settings, setSettings] = useState(loadSettings);
  useSettingsEffects(settings, setSettings);

  const t = useMemo(() => makeTranslator(language), [language]);
  useLayoutEffect(() => applyDocumentLanguage(language), [language]);

  const chooseLanguage = (code: LanguageCode) => {
    setLanguage(code);
    saveLanguage(code);
  };

  return (
    <DirectionProvider dir={languageDirection(language)}>
      <TranslatorProvider value={t}>
        <StartSequence>
          <FoundationFrame
            t={t}
            language={language}
            onLanguage={chooseLanguage}
            settings={settings}
            setSettings={setSettings}
          />
        </StartSequence>
      </TranslatorProvider>
    </DirectionProvider>
  );
}
