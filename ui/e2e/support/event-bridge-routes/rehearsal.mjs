// The rehearsal (token in the header x-zolvex-overlay-token): a start runs for its
// duration with moving progress (the room, then the probe for its last fifth), a stop or the
// end leaves the verdict of the run; 409 with the running state for a second start, 404 for
// a stop with nothing running. `rehearsalMachine(endOf)` is that state machine, so a demo
// can run it with verdicts of its own.
import { comparisonWithReach, fullVerdict } from '../rehearsal-verdicts.mjs';

const json = (value, status = 200) => ({ status, json: value });
const idle = () => ({ running: false, phase: 'idle', progress: null, verdict: null, rulesChanged: null, comparison: null });
export const FAKE_BOUNDS = { minMs: 10_000, maxMs: 300_000, defaultMs: 90_000 };
const PLANNED = 420;

const fixtureEnd = (run, outcome) => ({
  verdict: fullVerdict({ startedAt: run.startedAt, outcome, seed: run.seed }),
  comparison: comparisonWithReach(),
});

/**
 * A rehearsal: `endOf(run, outcome)` gives the { verdict, comparison } a run ends with,
 * `changed()` (optional) whether the rules changed since the last run began.
 */
export function rehearsalMachine(endOf = fixtureEnd, { bounds = FAKE_BOUNDS, changed = () => false } = {}) {
  let shown = idle();
  let run = null;
  const end = (outcome, now) => {
    const { verdict, comparison } = endOf(run, outcome);
    verdict.endedAt = now;
    run = null;
    shown = { running: false, phase: outcome, progress: null, verdict, rulesChanged: { changed: false }, comparison };
    return verdict;
  };
  const current = (now = Date.now()) => {
    if (!run) return shown.verdict ? { ...shown, rulesChanged: { changed: changed() } } : shown;
    const elapsedMs = now - run.startedAt;
    if (elapsedMs >= run.durationMs) {
      end('completed', now);
      return shown;
    }
    const phase = elapsedMs >= run.durationMs * 0.8 ? 'probe' : 'room';
    const injected = Math.min(PLANNED, Math.round((PLANNED * elapsedMs) / run.durationMs));
    shown = { ...idle(), running: true, phase, progress: { phase, elapsedMs, durationMs: run.durationMs, injected, planned: PLANNED } };
    return shown;
  };
  return {
    state: () => json(current()),
    start(body) {
      if (current().running) return json({ state: shown }, 409);
      const durationMs = Math.min(bounds.maxMs, Math.max(bounds.minMs, Number(body?.durationMs) || bounds.defaultMs));
      run = { startedAt: Date.now(), durationMs, seed: body?.seed ?? 1 };
      return json({ bounds, state: current() });
    },
    stop() {
      if (!current().running) return json({ error: 'no rehearsal is running' }, 404);
      const verdict = end('stopped', Date.now());
      return json({ state: shown, verdict });
    },
  };
}

export function reset(state) {
  state.rehearsal = rehearsalMachine();
}

export const routes = [
  { path: '/overlay/rehearsal', token: 'header', answer: (_request, state) => state.rehearsal.state() },
  { path: '/overlay/rehearsal/start', token: 'header', answer: (request, state) => state.rehearsal.start(request.body) },
  { path: '/overlay/rehearsal/stop', token: 'header', answer: (_request, state) => state.rehearsal.stop() },
];
