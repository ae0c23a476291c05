import { useState } from 'react';
import { FoundationFrame } from '../frame/FoundationFrame';
import { loadSettings } from '../shared/settings';
import type { HarnessContext } from './types';

/** The foundation frame with its own settings state, as the main window held it. */
export function FoundationFrameFixture({ context }: { context: HarnessContext }) {
  const [settings, setSettings] = useState(loadSettings);
  return (
    <FoundationFrame
      language={context.language}
      onLanguage={context.setLanguage}
      settings={settings}
      setSettings={setSettings}
    />
  );
}
