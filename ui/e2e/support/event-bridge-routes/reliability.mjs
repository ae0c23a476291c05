// The pipeline's reliability figures and the rehearsal; these take the token in the
// header x-zolvex-overlay-token (token: 'header'), not in the query.
const json = (value, status = 200) => ({ status, json: value });
const idle = () => ({ running: false, phase: 'idle', progress: null, verdict: null, rulesChanged: null, comparison: null });

export function reset(state) {
  state.rehearsal = idle();
}

export const routes = [
  {
    path: '/overlay/reliability',
    token: 'header',
    answer: () => json({
      pipeline: { received: 0, forwarded: 0, likesAggregated: 0, likeBatchesForwarded: 0, byDesign: { duplicate: 0 }, loss: { total: 0, invalid: 0, rateLimited: 0 } },
      connection: { connected: true, gap: false, roomId: 'fake-room', state: 'connected', lastEventAt: Date.now(), reconnectCount: 0, silentForMs: 0 },
      webhooks: { rules: [] },
    }),
  },
  { path: '/overlay/rehearsal', token: 'header', answer: (_request, state) => json(state.rehearsal) },
  {
    path: '/overlay/rehearsal/start',
    token: 'header',
    answer: (request, state) => {
      if (state.rehearsal.running) return json({ state: state.rehearsal }, 409);
      const durationMs = request.body?.durationMs ?? 60000;
      state.rehearsal = { ...idle(), running: true, phase: 'room', progress: { phase: 'room', elapsedMs: 0, durationMs, injected: 0, planned: 10 } };
      return json({ bounds: { minMs: 30000, maxMs: 300000, defaultMs: 60000 }, state: state.rehearsal });
    },
  },
  {
    path: '/overlay/rehearsal/stop',
    token: 'header',
    answer: (_request, state) => {
      if (!state.rehearsal.running) return json({ error: 'no rehearsal is running' }, 404);
      state.rehearsal = idle();
      return json({ state: state.rehearsal, verdict: { outcome: 'stopped' } });
    },
  },
];
