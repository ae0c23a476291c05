// The rehearsal (token in the header x-zolvex-overlay-token): a start runs for its
// duration with moving progress (the room, then the probe for its last fifth), a stop or the
// end leaves the verdict of the run; 409 with the running state for a second start, 404 for
// a stop with nothing running. The verdict and comparison a run ends with are the area's
// state (`state.rehearsalEnd`), so a demo or a test can choose them.
import { comparisonWithReach, fullVerdict } from '../rehearsal-verdicts.mjs';

const json = (value, status = 200) => ({ status, json: value });
const idle = () => ({ running: false, phase: 'idle', progress: null, verdict: null, rulesChanged: null, comparison: null });
export const FAKE_BOUNDS = { minMs: 10_000, maxMs: 300_000, defaultMs: 90_000 };
const PLANNED = 420;

export function reset(state) {
  state.rehearsal = idle();
  state.rehearsalRun = null;
  state.rehearsalEnd = (run, outcome) => ({
    verdict: fullVerdict({ startedAt: run.startedAt, outcome, seed: run.seed }),
    comparison: comparisonWithReach(),
  });
}

function ended(state, outcome, now) {
  const run = state.rehearsalRun;
  const { verdict, comparison } = state.rehearsalEnd(run, outcome);
  verdict.endedAt = now;
  state.rehearsalRun = null;
  state.rehearsal = { running: false, phase: outcome, progress: null, verdict, rulesChanged: { changed: false }, comparison };
  return verdict;
}

/** The state now: a run's progress by the time since its start, or its end once its time is up. */
function current(state, now = Date.now()) {
  const run = state.rehearsalRun;
  if (!run) return state.rehearsal;
  const elapsedMs = now - run.startedAt;
  if (elapsedMs >= run.durationMs) {
    ended(state, 'completed', now);
    return state.rehearsal;
  }
  const phase = elapsedMs >= run.durationMs * 0.8 ? 'probe' : 'room';
  const injected = Math.min(PLANNED, Math.round((PLANNED * elapsedMs) / run.durationMs));
  state.rehearsal = { ...idle(), running: true, phase, progress: { phase, elapsedMs, durationMs: run.durationMs, injected, planned: PLANNED } };
  return state.rehearsal;
}

export const routes = [
  { path: '/overlay/rehearsal', token: 'header', answer: (_request, state) => json(current(state)) },
  {
    path: '/overlay/rehearsal/start',
    token: 'header',
    answer: (request, state) => {
      if (current(state).running) return json({ state: state.rehearsal }, 409);
      const durationMs = Math.min(FAKE_BOUNDS.maxMs, Math.max(FAKE_BOUNDS.minMs, Number(request.body?.durationMs) || FAKE_BOUNDS.defaultMs));
      state.rehearsalRun = { startedAt: Date.now(), durationMs, seed: request.body?.seed ?? 1 };
      return json({ bounds: FAKE_BOUNDS, state: current(state) });
    },
  },
  {
    path: '/overlay/rehearsal/stop',
    token: 'header',
    answer: (_request, state) => {
      if (!current(state).running) return json({ error: 'no rehearsal is running' }, 404);
      const verdict = ended(state, 'stopped', Date.now());
      return json({ state: state.rehearsal, verdict });
    },
  },
];
