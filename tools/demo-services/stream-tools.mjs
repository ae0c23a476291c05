// The demo bridge's stream-tools side: a believable stored configuration (a scene with its
// alerts, goal, board and stage, two rules, the voice off), the counters that follow the
// demo room's events, test events that show up on the room's stream, and a local-network
// address while the overlay is open to the network.
const TEXT = (en, ar) => ({ en, ar });

export function demoOverlayConfig(token) {
  return {
    version: 1,
    token,
    lang: 'en',
    activeSceneId: 'scene_main',
    scenes: [{
      id: 'scene_main',
      name: 'Main',
      canvas: { w: 1080, h: 1920 },
      widgets: [
        { id: 'w_alerts', kind: 'alerts', name: 'Alerts', rect: { x: 60, y: 180, w: 860, h: 260 } },
        { id: 'w_goal', kind: 'goal', name: 'Follower goal', rect: { x: 60, y: 60, w: 860, h: 100 }, settings: { target: 50 } },
        { id: 'w_top', kind: 'leaderboard', name: 'Top supporters', rect: { x: 60, y: 470, w: 520, h: 260 } },
        { id: 'w_stage', kind: 'stage', name: 'Action stage', rect: { x: 120, y: 700, w: 800, h: 660 } },
      ],
    }],
    actions: [
      {
        id: 'a_demo_thanks', name: 'Thank the gifters', trigger: { type: 'gift_min', minDiamonds: 1 },
        effects: { text: { template: TEXT('Thank you {name}!', 'شكراً {name}!'), durationMs: 4000, color: '#ffffff', fontSize: 48 } },
        cooldownMs: 2000,
      },
      {
        id: 'a_demo_follow', name: 'Welcome followers', trigger: { type: 'follow' },
        effects: { effect: { kind: 'hearts', durationMs: 2500, intensity: 2, colors: [] } },
      },
    ],
    media: [],
  };
}

const TEST_ALERTS = {
  gift: (body) => ({ kind: 'gift', text: `sent ${body.giftName ?? 'a gift'} (${body.diamonds ?? 1} diamonds)`, user: { name: 'test_viewer' } }),
  follow: () => ({ kind: 'follow', text: 'followed you', user: { name: 'test_viewer' } }),
  like: () => ({ kind: 'like', text: 'sent 15 likes', user: { name: 'test_viewer' } }),
};

/** The state answer, counting the room's events, and the test and reset answers. */
export function demoStreamTools({ bridge, startedAt = Date.now() }) {
  const totals = { follows: 0, likes: 0, gift_diamonds: 0, gift_count: 0, shares: 0, comments: 0 };
  const count = (kind, diamonds = 1) => {
    if (kind === 'gift') {
      totals.gift_count += 1;
      totals.gift_diamonds += diamonds;
    } else if (kind === 'like') totals.likes += 15;
    else if (kind === 'follow') totals.follows += 1;
  };
  // Scripted answers skip the fake's own token check, so these check it themselves.
  const tokened = (answer) => (request) => (request.query.token === bridge.token() ? answer(request) : { status: 401, body: '' });
  bridge.setConfig(demoOverlayConfig(bridge.token()));
  bridge.script('/overlay/state', tokened(() => ({ json: { clients: 1, totals: { ...totals }, startedAt, resumed: null } })));
  bridge.script('/overlay/test', tokened((request) => {
    const body = request.body ?? {};
    // A voice test goes on to the bridge's own route, which answers with the sound's address.
    if (body.kind === 'tts') return undefined;
    const alert = TEST_ALERTS[body.kind]?.(body);
    if (alert) {
      count(body.kind, body.diamonds);
      bridge.push('stream', { type: 'alert', alert });
    }
    return { json: {} };
  }));
  // The local network: one address of this PC while the configuration opens the overlay to it.
  const network = () => {
    const lanAccess = bridge.config().lanAccess === true;
    const port = new URL(bridge.url).port;
    return { lanAccess, urls: lanAccess ? [`http://192.168.1.42:${port}/overlay/scene?token=${bridge.token()}`] : [] };
  };
  bridge.script('/overlay/network', tokened(() => ({ json: network() })));
  bridge.script('/overlay/config', tokened((request) => {
    if (request.method !== 'PUT') return undefined;
    bridge.setConfig(request.body);
    return { json: { config: bridge.config(), sceneUrl: `${bridge.url}/overlay/scene?token=${bridge.token()}`, network: network() } };
  }));
  bridge.script('/overlay/reset', tokened((request) => {
    if (request.method !== 'POST') return { status: 405, json: { error: 'POST only' } };
    for (const key of Object.keys(totals)) totals[key] = 0;
    return { json: { ok: true } };
  }));
  return { totals, count };
}
