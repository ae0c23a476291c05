// The page's one client of the maker's backend: POST JSON, no other header, a time limit
// (a silent server reads as no answer), never throws. The session token travels in the body of account calls.
import { BACKEND_BASE } from '../../shared/config';
import { timedFetch, type Fetch } from '../../shared/timedFetch';

export type BackendResult<T = unknown> =
  | { ok: true; data: T; status: number }
  | { ok: false; error: string; status: number; code?: string };

export const NO_ANSWER = 'Could not reach Zolvex. Check your connection.';
export const NOT_JSON = 'Unexpected response from server.';
export const requestFailed = (status: number) => `Request failed (${status}).`;


const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** POSTs `body` to the backend base + `path` and judges the answer. */
export async function backendPost(
  path: string,
  body: unknown,
  fetchFn: Fetch = timedFetch,
  base: string = BACKEND_BASE,
): Promise<BackendResult> {
  let response: Response;
  try {
    response = await fetchFn(base + path, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
  } catch {
    return { ok: false, error: NO_ANSWER, status: 0 };
  }
  const { status } = response;
  let answer: unknown;
  try {
    answer = JSON.parse(await response.text());
  } catch {
    return { ok: false, error: NOT_JSON, status };
  }
  const envelope = isRecord(answer) ? answer : {};
  if (status < 200 || status > 299 || envelope.success === false) {
    const error = typeof envelope.error === 'string' && envelope.error !== '' ? envelope.error : requestFailed(status);
    const code = typeof envelope.code === 'string' ? envelope.code : undefined;
    return code === undefined ? { ok: false, error, status } : { ok: false, error, status, code };
  }
  return { ok: true, data: envelope.data, status };
}

/** The failure's own sentence, or `fallback` for a success without usable data. */
export function failureText(result: BackendResult<unknown>, fallback: string): string {
  return result.ok ? fallback : result.error;
}
