// The account client's sentences are kept in English in its results (its tests and logs
// read them); on screen they are said in the page's language. A server's own sentence
// passes through as the server wrote it.
import type { Translate } from '../../i18n/translator';
import { NO_ANSWER, NOT_JSON } from './backend';

const REQUEST_FAILED = /^Request failed \((\d{3})\)\.$/;

/** `text` in the page's language when it is one of the client's own sentences. */
export function clientSentence(t: Translate, text: string): string {
  if (text === NO_ANSWER) return t('acNoAnswer');
  if (text === NOT_JSON) return t('acNotJson');
  const failed = REQUEST_FAILED.exec(text);
  if (failed) return t('acRequestFailed', { status: failed[1] });
  return text;
}
