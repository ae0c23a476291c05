import type { ReactNode } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { CreatorResult } from '../logic/creatorResult';
import { nativeSentenceKey } from '../logic/nativeSentences';
import { ForeignText } from './pieces';

/** A message of the backend as the backend wrote it, or the page's own words for a native client's sentence. */
export function CreatorMessage({ text }: { text: string }) {
  const t = useTranslator();
  const own = nativeSentenceKey(text);
  return own !== null ? <>{t(own)}</> : <ForeignText>{text}</ForeignText>;
}

/**
 * The failure text of a pane's action: the backend's message, a native sentence that says more than
 * "no connection" in the page's words, else the pane's own sentence.
 */
export function actionFailure(result: CreatorResult<unknown>, fallback: string): ReactNode {
  if (result.kind === 'error' && result.message !== null) return <CreatorMessage text={result.message} />;
  const native = result.kind === 'offline' ? nativeSentenceKey(result.message) : null;
  if (result.kind === 'offline' && native !== null && native !== 'crOffline') return <CreatorMessage text={result.message ?? ''} />;
  return fallback;
}
