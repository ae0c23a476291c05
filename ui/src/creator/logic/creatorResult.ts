// The judged outcome of one creator backend operation, and how an answer or a
// failed call becomes one. Every creator pane judges its answers this way.

export type CreatorResult<T = unknown> =
  | { kind: 'ok'; data: T; status: number }
  | { kind: 'signedOut' }
  | { kind: 'notAgency' }
  | { kind: 'noKey'; message: string }
  | { kind: 'offline'; message: string | null }
  | { kind: 'notInApp' }
  | { kind: 'error'; status: number; code: string | null; message: string | null; body: unknown };

/** The answer of creator_request and creator_apply: the HTTP status and the parsed body. */
export interface CreatorAnswer {
  status: number;
  body: unknown;
}

export const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const trimmedText = (value: unknown): string | null => {
  if (typeof value !== 'string') return null;
  const text = value.trim();
  return text === '' ? null : text;
};

/** A machine code: one word of lower-case letters, digits and "_". */
export const isBareCode = (text: string): boolean => /^[a-z0-9_]+$/.test(text);

/** Judges a backend answer: ok, signedOut (401), notAgency (403 "not_agency") or error. */
export function judgeCreatorAnswer({ status, body }: CreatorAnswer): CreatorResult {
  const object = isPlainObject(body) ? body : null;
  const code = object ? trimmedText(object.error) : null;
  const success = status >= 200 && status <= 299;
  if (success && (!object || !('success' in object) || object.success !== false)) return { kind: 'ok', data: body, status };
  if (status === 401) return { kind: 'signedOut' };
  if (status === 403 && code === 'not_agency') return { kind: 'notAgency' };
  // The code stays machine text for the panes' tables; it is shown only when it reads as a sentence.
  const spokenCode = code !== null && !isBareCode(code) ? code : null;
  const message = object ? (trimmedText(object.reply) ?? trimmedText(object.message) ?? spokenCode) : null;
  return { kind: 'error', status, code, message, body };
}

/** The sentence of a rejected native call. */
export function failureText(failure: unknown): string {
  if (typeof failure === 'string') return failure;
  if (failure instanceof Error) return failure.message;
  return failure === null || failure === undefined ? '' : String(failure);
}

/** A failed creator_request told apart by its words: noKey, signedOut, else offline. */
export function judgeRequestFailure(failure: unknown): CreatorResult<never> {
  const text = failureText(failure);
  if (text.includes('no application key')) return { kind: 'noKey', message: text };
  if (text.includes('not connected')) return { kind: 'signedOut' };
  return { kind: 'offline', message: text === '' ? null : text };
}

/** An ok result with its data mapped; any other result passes through unchanged. */
export function mapOk<T, U>(result: CreatorResult<T>, map: (data: T) => U): CreatorResult<U> {
  return result.kind === 'ok' ? { kind: 'ok', data: map(result.data), status: result.status } : result;
}
