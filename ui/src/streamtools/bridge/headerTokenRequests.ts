// The calls that carry the token in the x-zolvex-overlay-token header instead of the query.
import type { z } from 'zod';
import { timedFetch } from '../../shared/timedFetch';
import { checkedBody } from './answerCheck';
import { bridgeBaseUrl, bridgeToken } from './handshake';
import { RELIABILITY_SHAPE, REHEARSAL_START_SHAPE, REHEARSAL_STATE_SHAPE, REHEARSAL_STOP_SHAPE } from './reportAnswerShapes';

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
  return checkedBody<Record<string, unknown>>(answer, '/overlay/reliability', RELIABILITY_SHAPE);
}

/** The state a refusal's body carried, when it is one the screen can read. */
async function stateOfBody(answer: Response): Promise<unknown> {
  try {
    const state = ((await answer.json()) as { state?: unknown } | null)?.state;
    return REHEARSAL_STATE_SHAPE.safeParse(state).success ? state : undefined;
  } catch {
    return undefined;
  }
}

/** A rehearsal call's checked answer; a refusal is a RehearsalError, an unreadable answer an OverlayError. */
async function rehearsalCall<T>(path: string, shape: z.ZodType, body?: unknown): Promise<T> {
  const init: RequestInit =
    body === undefined ? {} : { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) };
  const answer = await headerRequest(path, init);
  if (!answer.ok) throw new RehearsalError(answer.status, body === undefined ? undefined : await stateOfBody(answer));
  return checkedBody<T>(answer, path, shape);
}

export const rehearsalState = () => rehearsalCall<Record<string, unknown>>('/overlay/rehearsal', REHEARSAL_STATE_SHAPE);
export const startRehearsal = (seed: number, durationMs: number) =>
  rehearsalCall<{ bounds: { minMs: number; maxMs: number; defaultMs: number }; state: Record<string, unknown> }>(
    '/overlay/rehearsal/start',
    REHEARSAL_START_SHAPE,
    { seed, durationMs },
  );
export const stopRehearsal = () =>
  rehearsalCall<{ state?: Record<string, unknown>; verdict: Record<string, unknown> }>('/overlay/rehearsal/stop', REHEARSAL_STOP_SHAPE, {});
