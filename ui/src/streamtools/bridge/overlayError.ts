// The failure of a bridge call and the text the user sees for it.
import { runtimeKey, type Translate, type TranslateVars } from '../../i18n/translator';

export type OverlayErrorKey =
  | 'errNotRunning'
  | 'errNotAllowed'
  | 'errOldService'
  | 'errTooBig'
  | 'errSetupTooBig'
  | 'errServiceProblem'
  | 'errRefused'
  | 'errUnreadable'
  | 'errNotLive';

export class OverlayError extends Error {
  override name = 'OverlayError';
  /** The dictionary text to show; absent when the message is the bridge's own sentence. */
  readonly key?: OverlayErrorKey;
  /** The answer's HTTP status; absent when there was no answer. */
  readonly status?: number;
  /** The values the key's text names (the port of errNotLive). */
  readonly vars?: TranslateVars;

  constructor(message: string, key?: OverlayErrorKey, status?: number, vars?: TranslateVars) {
    super(message);
    if (key) this.key = key;
    if (status !== undefined) this.status = status;
    if (vars) this.vars = vars;
  }
}

/** Whether the call failed because the bridge's answer could not be read. */
export const isUnreadable = (failure: unknown): boolean => failure instanceof OverlayError && failure.key === 'errUnreadable';

/** Whether the bridge refused the token (it restarted with a new one). */
export const isTokenRefused = (failure: unknown): boolean => failure instanceof OverlayError && failure.status === 401;

/** The text of a failed answer's status class. */
export function statusErrorKey(status: number): OverlayErrorKey {
  if (status === 401 || status === 403) return 'errNotAllowed';
  if (status === 404) return 'errOldService';
  if (status === 413) return 'errTooBig';
  if (status >= 500) return 'errServiceProblem';
  return 'errRefused';
}

/** The dictionary text of the failure's key, else its message, else the failure as text. */
export function errorText(t: Translate, failure: unknown): string {
  const { key, vars } = (failure ?? {}) as { key?: unknown; vars?: TranslateVars };
  if (typeof key === 'string' && key !== '') return t(runtimeKey(key), vars);
  const message = (failure as { message?: unknown } | null)?.message;
  if (typeof message === 'string' && message !== '') return message;
  return String(failure);
}

/** A failure's message with any token value taken out, so an address never reaches a shown text. */
export function withoutToken(message: string): string {
  return message.replace(/([?&]token=)[^&\s"')]*/g, '$1…');
}
