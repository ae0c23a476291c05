// One call to the bridge with the token in the query; failures become OverlayErrors.
import { timedFetch } from '../../shared/timedFetch';
import { tokenedUrl } from './handshake';
import { OverlayError, statusErrorKey, withoutToken } from './overlayError';

/** The `error` sentence of an error answer's JSON body, when it has a non-empty one. */
export async function answerErrorText(answer: Response): Promise<string | null> {
  try {
    const body: unknown = await answer.json();
    const error = (body as { error?: unknown } | null)?.error;
    return typeof error === 'string' && error !== '' ? error : null;
  } catch {
    return null;
  }
}

/** The answer's JSON body, or an OverlayError naming what went wrong. */
export async function overlayRequest<T = unknown>(path: string, init: RequestInit = {}): Promise<T> {
  let answer: Response;
  try {
    answer = await timedFetch(tokenedUrl(path), { ...init, cache: 'no-store' });
  } catch (failure) {
    const message = failure instanceof Error ? failure.message : String(failure);
    throw new OverlayError(withoutToken(message), 'errNotRunning');
  }
  if (!answer.ok) {
    const sentence = await answerErrorText(answer);
    if (sentence !== null) throw new OverlayError(sentence);
    throw new OverlayError(`HTTP ${answer.status}`, statusErrorKey(answer.status));
  }
  return (await answer.json()) as T;
}

/** Request options for a JSON body. */
export function jsonBody(method: string, body: unknown): RequestInit {
  return { method, headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) };
}
