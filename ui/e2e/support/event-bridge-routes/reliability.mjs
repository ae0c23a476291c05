// The pipeline's reliability figures; they take the token in the header
// x-zolvex-overlay-token (token: 'header'), not in the query.
const json = (value, status = 200) => ({ status, json: value });
export function reset() {}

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
];
