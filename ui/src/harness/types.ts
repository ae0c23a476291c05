import type { ReactNode } from 'react';
import type { LanguageCode } from '../i18n/languages';
import type { Translate } from '../i18n/translator';

/** What the harness gives every entry besides its fixture props. */
export interface HarnessContext {
  t: Translate;
  language: LanguageCode;
  /** Applies and stores a language, as the main window does. */
  setLanguage: (code: LanguageCode) => void;
  /** A callback prop that records each call in window.__harness.events under this name. */
  record: (name: string) => (...args: unknown[]) => void;
  /** Puts a value (a module, a store) on window.__harness.exposed for the test to use. */
  expose: (value: unknown) => void;
}

/** Mounts one thing with the fixture props the test passed (JSON, from ?props=). */
export type HarnessEntry = (props: Record<string, unknown>, context: HarnessContext) => ReactNode;
