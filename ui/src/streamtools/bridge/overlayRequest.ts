// One call to the bridge with the token in the query; failures become OverlayErrors.
import type { z } from 'zod';
import { timedFetch } from '../../shared/timedFetch';
import { checkedBody } from './answerCheck';
import { ANY_ANSWER } from './answerShapes';
import { bridgeToken, handshakeAgain, tokenedUrl } from './handshake';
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

/** Whether a new handshake brought a token other than the refused one. */
async function newToken(refused: string | null): Promise<boolean> {
  try {
    await handshakeAgain();
  } catch {
    return false;
  }
  return bridgeToken() !== refused;
}

/**
 * The answer's JSON body checked against `shape` (null for an empty body), or an OverlayError
 * naming what went wrong. When the bridge refuses the token (it restarted with a new one) the
 * handshake is made again and the call sent once more.
 */
export function overlayRequest<T = unknown>(path: string, init: RequestInit = {}, shape: z.ZodType = ANY_ANSWER): Promise<T> {
  return tokenedRequest<T>(path, init, shape, true);
}

async function tokenedRequest<T>(path: string, init: RequestInit, shape: z.ZodType, again: boolean): Promise<T> {
  const token = bridgeToken();
  let answer: Response;
  try {
    answer = await timedFetch(tokenedUrl(path), { ...init, cache: 'no-store' });
  } catch (failure) {
    const message = failure instanceof Error ? failure.message : String(failure);
    throw new OverlayError(withoutToken(message), 'errNotRunning');
  }
  if (answer.status === 401 && again && (await newToken(token))) return tokenedRequest<T>(path, init, shape, false);
  if (!answer.ok) {
    const sentence = await answerErrorText(answer);
    if (sentence !== null) throw new OverlayError(sentence, undefined, answer.status);
    throw new OverlayError(`HTTP ${answer.status}`, statusErrorKey(answer.status), answer.status);
  }
  return checkedBody<T>(answer, path, shape);
}

/** Request options for a JSON body. */
export function jsonBody(method: string, body: unknown): RequestInit {
  return { method, headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) };
}
