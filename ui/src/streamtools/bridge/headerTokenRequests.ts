// The calls that carry the token in the x-zolvex-overlay-token header instead of the query.
import { timedFetch } from '../../shared/timedFetch';
import { bridgeBaseUrl, bridgeToken } from './handshake';

export const TOKEN_HEADER = 'x-zolvex-overlay-token';

/** A refused rehearsal call: its HTTP status and, for the POSTs, the state the bridge sent. */
export class RehearsalError extends Error {
  override name = 'RehearsalError';
  constructor(
    readonly status: number,
    readonly state?: unknown,
  ) {
    super(`bridge answered ${status}`);
  }
}

function headerRequest(path: string, init: RequestInit = {}): Promise<Response> {
  const headers = { ...(init.headers as Record<string, string> | undefined), [TOKEN_HEADER]: bridgeToken() ?? '' };
  return timedFetch(`${bridgeBaseUrl()}${path}`, { ...init, headers, cache: 'no-store' });
}

export async function reliability(): Promise<Record<string, unknown>> {
  const answer = await headerRequest('/overlay/reliability');
  if (!answer.ok) throw new Error(`bridge answered ${answer.status}`);
  return (await answer.json()) as Record<string, unknown>;
}

async function stateOfBody(answer: Response): Promise<unknown> {
  try {
    return ((await answer.json()) as { state?: unknown } | null)?.state;
  } catch {
    return undefined;
  }
}

async function rehearsalCall<T>(path: string, body?: unknown): Promise<T> {
  const init: RequestInit =
    body === undefined ? {} : { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) };
  const answer = await headerRequest(path, init);
  if (!answer.ok) throw new RehearsalError(answer.status, body === undefined ? undefined : await stateOfBody(answer));
  return (await answer.json()) as T;
}

export const rehearsalState = () => rehearsalCall<Record<string, unknown>>('/overlay/rehearsal');
export const startRehearsal = (seed: number, durationMs: number) =>
  rehearsalCall<{ bounds: { minMs: number; maxMs: number; defaultMs: number }; state: Record<string, unknown> }>(
    '/overlay/rehearsal/start',
    { seed, durationMs },
  );
export const stopRehearsal = () =>
  rehearsalCall<{ state?: Record<string, unknown>; verdict: Record<string, unknown> }>('/overlay/rehearsal/stop', {});
