// The overlay's configuration and counters: GET and PUT /overlay/config on an in-memory
// configuration, the network, the state, and the plain actions.
//
// The shape of an area's file (every file in this folder):
//   reset(state)      puts the area's part of the bridge's state back to its start
//   routes            [{ method?, path: text | RegExp, token?: 'header', answer(request, state, match) }]
//                     (the token is checked before the answer: in the query "token", or with
//                     token: 'header' in the header x-zolvex-overlay-token)
// `request` is { method, path, query, headers, body (JSON), raw (the bytes), bytes, at };
// `state` is shared by all areas: state.config, state.url(), state.token(), and what each
// area's reset put there. An answer is { status, json } or { status, body, type }.

export function initialConfig(token) {
  return { version: 1, token, lang: 'en', scenes: [], activeSceneId: '', actions: [], media: [] };
}

const json = (value, status = 200) => ({ status, json: value });
const sceneUrl = (state) => `${state.url()}/overlay/scene?token=${state.token()}`;

export function reset(state) {
  state.config = initialConfig(state.token());
}

export const routes = [
  { method: 'GET', path: '/overlay/config', answer: (_request, state) => json({ config: state.config, sceneUrl: sceneUrl(state) }) },
  {
    method: 'PUT',
    path: '/overlay/config',
    answer: (request, state) => {
      state.config = request.body;
      return json({ config: state.config, sceneUrl: sceneUrl(state), network: { lanAccess: false, urls: [] } });
    },
  },
  { path: '/overlay/network', answer: () => json({ lanAccess: false, urls: [] }) },
  {
    path: '/overlay/state',
    answer: () => json({
      clients: 1,
      totals: { follows: 0, likes: 0, gift_diamonds: 0, gift_count: 0, shares: 0, comments: 0 },
      startedAt: Date.now(),
      resumed: null,
    }),
  },
  { path: '/overlay/reset', answer: () => json({ ok: true }) },
  { path: '/overlay/alerts/replay', answer: () => json({ ok: true }) },
];
