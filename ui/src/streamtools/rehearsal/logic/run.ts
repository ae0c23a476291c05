// Starting and stopping a run: the bounds of its length, the seed, the progress bar, the
// failure texts and the state shown after a stop.
import type { TextKey, TranslateVars } from '../../../i18n/translator';
import type { RehearsalBounds, RehearsalProgress, RehearsalState, Verdict } from './shapes';

export const DEFAULT_BOUNDS: RehearsalBounds = { minMs: 200, maxMs: 300_000, defaultMs: 90_000 };
export const DEFAULT_SEED = 20260827;
export const SEED_MAX = 1_000_000_000;
export const DURATION_STEP_S = 5;
export const POLL_RUNNING_MS = 500;
export const POLL_IDLE_MS = 4_000;

/** The bridge's bounds when the start answer has usable ones, else the ones kept so far. */
export function boundsOf(answer: unknown, kept: RehearsalBounds): RehearsalBounds {
  const b = answer as Partial<RehearsalBounds> | null | undefined;
  const ok = (n: unknown): n is number => typeof n === 'number' && Number.isFinite(n);
  if (!b || !ok(b.minMs) || !ok(b.maxMs) || b.minMs > b.maxMs) return kept;
  return { minMs: b.minMs, maxMs: b.maxMs, defaultMs: ok(b.defaultMs) ? b.defaultMs : kept.defaultMs };
}

/** The seconds the field offers: the bounds rounded inward to the field's step of 5. */
export function secondsRange(bounds: RehearsalBounds): { min: number; max: number } {
  const min = Math.ceil(bounds.minMs / 1000 / DURATION_STEP_S) * DURATION_STEP_S;
  const max = Math.floor(bounds.maxMs / 1000 / DURATION_STEP_S) * DURATION_STEP_S;
  return min <= max ? { min, max } : { min: bounds.minMs / 1000, max: bounds.maxMs / 1000 };
}

/** The milliseconds kept for typed seconds, limited to the bounds; unreadable text keeps none. */
export function storedDuration(typed: string, bounds: RehearsalBounds): number | null {
  if (typed.trim() === '') return null;
  const seconds = Number(typed);
  if (!Number.isFinite(seconds)) return null;
  return Math.min(bounds.maxMs, Math.max(bounds.minMs, Math.round(seconds * 1000)));
}

/** A typed seed: a whole number of at least 1, else none. */
export function seedOf(typed: string): number | null {
  if (!/^\s*\d+\s*$/.test(typed)) return null;
  const seed = Number(typed);
  return Number.isSafeInteger(seed) && seed >= 1 ? seed : null;
}

/** "Another room": a whole number from 1 to 1,000,000,000. */
export const randomSeed = (random: () => number = Math.random) => 1 + Math.min(SEED_MAX - 1, Math.floor(random() * SEED_MAX));

/** How full the bar is: full without progress, in the probe, or without a positive duration. */
export function barFraction(progress: RehearsalProgress | null | undefined): number {
  if (!progress || progress.phase === 'probe') return 1;
  const duration = progress.durationMs ?? 0;
  if (!(duration > 0)) return 1;
  return Math.min(1, Math.max(0, (progress.elapsedMs ?? 0) / duration));
}

export interface ShownError {
  key: TextKey;
  vars?: TranslateVars;
}

const statusOf = (failure: unknown): number | null => {
  const status = (failure as { name?: unknown; status?: unknown } | null)?.status;
  return (failure as { name?: unknown } | null)?.name === 'RehearsalError' && typeof status === 'number' ? status : null;
};

const isUnreadable = (failure: unknown) => (failure as { key?: unknown } | null)?.key === 'errUnreadable';
const UNREADABLE: ShownError = { key: 'errUnreadable' };

/** The text of a failed state poll: only an answer that cannot be read is shown. */
export const pollError = (failure: unknown): ShownError | null => (isUnreadable(failure) ? UNREADABLE : null);

/** The text of a failed start: by the answer's status, or the service not answering. */
export function startError(failure: unknown): ShownError {
  if (isUnreadable(failure)) return UNREADABLE;
  const status = statusOf(failure);
  if (status === null) return { key: 'rhErrNoAnswer' };
  if (status === 409) return { key: 'rhErrRunning' };
  if (status === 401 || status === 403) return { key: 'rhErrRefused' };
  return { key: 'rhErrStart', vars: { reason: status } };
}

/** The text of a failed stop. */
export function stopError(failure: unknown): ShownError {
  if (isUnreadable(failure)) return UNREADABLE;
  const status = statusOf(failure);
  if (status === null) return { key: 'rhErrNoAnswer' };
  if (status === 404) return { key: 'rhErrNoneRunning' };
  if (status === 401 || status === 403) return { key: 'rhErrRefused' };
  return { key: 'rhErrStop', vars: { reason: status } };
}

/** What the screen showed when a start or stop failed: whether a run was going, and which verdict. */
export interface ErrorMoment {
  running: boolean;
  verdict: string | null;
}

/** A verdict's identity: when its run started and ended, and its seed. */
export const verdictIdentity = (verdict: Verdict | null | undefined) =>
  verdict ? JSON.stringify([verdict.startedAt ?? null, verdict.endedAt ?? null, verdict.seed ?? null]) : null;

/** The key the verdict view is drawn under: a new verdict starts with its long lists in parts again. */
export const verdictKey = (verdict: Verdict) => verdictIdentity(verdict) ?? '';

export const momentOf = (state: RehearsalState | null | undefined): ErrorMoment => ({
  running: state?.running === true,
  verdict: verdictIdentity(state?.verdict),
});

/** Whether an arriving state leaves a failure's line stale: a run began or ended, or another verdict came. */
export function outlived(moment: ErrorMoment, next: RehearsalState): boolean {
  const now = momentOf(next);
  return now.running !== moment.running || now.verdict !== moment.verdict;
}

/** The state a refused call's body carried, when it has one. */
export function failureState(failure: unknown): RehearsalState | null {
  const state = (failure as { state?: unknown } | null)?.state;
  return state !== null && typeof state === 'object' ? (state as RehearsalState) : null;
}

/** The state after a stop: the answer's own, else a stopped state carrying its verdict. */
export function stoppedState(answer: { state?: unknown; verdict?: unknown }): RehearsalState {
  if (answer.state !== null && typeof answer.state === 'object') return answer.state as RehearsalState;
  return { phase: 'stopped', running: false, progress: null, verdict: (answer.verdict as Verdict | undefined) ?? null };
}
