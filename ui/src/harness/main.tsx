// The harness page of the e2e build: mounts one registered entry by name with
// fixture props, inside the same language, direction and translator as the app.
import { DirectionProvider } from '@radix-ui/react-direction';
import { useLayoutEffect, useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import '../theme/styles.css';
import { applyDocumentLanguage, initialLanguage, languageDirection, saveLanguage, type LanguageCode } from '../i18n/languages';
import { makeTranslator } from '../i18n/translator';
import { TranslatorProvider } from '../i18n/TranslatorContext';
import { watchToolsCards } from '../theme/toolsCards';
import { HARNESS_ENTRIES } from './registry';
import type { HarnessContext } from './types';

interface HarnessState {
  mounted: string;
  events: { name: string; args: unknown[]; at: number }[];
  exposed?: unknown;
}

declare global {
  interface Window {
    __harness?: HarnessState;
  }
}

const query = new URLSearchParams(location.search);
const name = query.get('mount') ?? '';
const props = JSON.parse(query.get('props') ?? '{}') as Record<string, unknown>;
const state: HarnessState = { mounted: name, events: [] };
window.__harness = state;

// One stable callback per name, so an entry's effects do not re-run on each render.
const recorders = new Map<string, (...args: unknown[]) => void>();
const record = (event: string) => {
  let recorder = recorders.get(event);
  if (!recorder) {
    recorder = (...args: unknown[]) => state.events.push({ name: event, args, at: Date.now() });
    recorders.set(event, recorder);
  }
  return recorder;
};

function Harness() {
  const [language, setLanguage] = useState<LanguageCode>(() => initialLanguage());
  const t = useMemo(() => makeTranslator(language), [language]);
  useLayoutEffect(() => applyDocumentLanguage(language), [language]);
  const context: HarnessContext = {
    t,
    language,
    setLanguage: (code) => {
      setLanguage(code);
      saveLanguage(code);
    },
    record,
    expose: (value) => {
      state.exposed = value;
    },
  };
  const entry = Object.hasOwn(HARNESS_ENTRIES, name) ? HARNESS_ENTRIES[name] : undefined;
  if (!entry) {
    console.error(`harness: no entry named "${name}"`);
    return <p>No harness entry named “{name}”.</p>;
  }
  return (
    <DirectionProvider dir={languageDirection(language)}>
      <TranslatorProvider value={t}>{entry(props, context)}</TranslatorProvider>
    </DirectionProvider>
  );
}

watchToolsCards(document.body);
createRoot(document.getElementById('root')!).render(<Harness />);
