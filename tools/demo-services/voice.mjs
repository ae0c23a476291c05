// The demo bridge's reading voice: a queue of the demo room's chat that it works through a
// line every few seconds while the voice is on, skip, clear and block acting on it, and a
// replay of the room's last gift. The voices of each engine and the test sound are the
// fake bridge's own (ui/e2e/support/event-bridge-routes/voice.mjs).
const ROOM_LINES = [
  { userId: 'u_demo_rosa', text: 'demo_fan_rosa: hello from Riyadh! first time catching you live' },
  { userId: 'u_demo_kai', text: 'demo_fan_kai: that last round was insane' },
  { userId: 'u_demo_mira', text: 'demo_fan_mira: can you try the hard mode next?' },
  { userId: 'u_demo_omar', text: 'demo_fan_omar: مساء الخير من القاهرة' },
  { userId: 'u_demo_lena', text: 'demo_fan_lena: sent you a Rose, keep going!' },
  { userId: 'u_demo_yusuf', text: 'demo_fan_yusuf: what game is next after this one?' },
];

const REPLAYED = { kind: 'gift', text: 'sent a Rose', user: { name: 'demo_fan_rosa' } };

export function demoVoice({ bridge, lineMs = 4000 }) {
  let next = 0;
  let current = null;
  let queued = 0;
  const blocked = () => bridge.config()?.tts?.blockedUserIds ?? [];
  const voiceOn = () => bridge.config()?.tts?.enabled === true;
  /** The next line of a speaker who is not blocked. */
  const advance = () => {
    for (let tries = 0; tries < ROOM_LINES.length; tries += 1) {
      const line = ROOM_LINES[next % ROOM_LINES.length];
      next += 1;
      if (!blocked().includes(line.userId)) {
        current = line;
        return;
      }
    }
    current = null;
  };
  const timer = setInterval(() => {
    if (!voiceOn()) {
      current = null;
      queued = 0;
      return;
    }
    if (queued > 0) queued -= 1;
    else queued = 1 + (next % 3);
    advance();
  }, lineMs);
  timer.unref();

  // Scripted answers skip the fake's own token check, so these check it themselves.
  const tokened = (answer) => (request) => (request.query.token === bridge.token() ? answer(request) : { status: 401, body: '' });
  bridge.script('/overlay/tts/state', tokened(() => ({ json: voiceOn() ? { current, queued } : { current: null, queued: 0 } })));
  bridge.script('/overlay/tts/skip', tokened(() => {
    advance();
    return { json: { ok: true } };
  }));
  bridge.script('/overlay/tts/clear', tokened(() => {
    queued = 0;
    return { json: { ok: true } };
  }));
  bridge.script('/overlay/tts/block', tokened((request) => {
    const userId = request.body?.userId;
    const config = bridge.config();
    if (userId && !blocked().includes(userId)) {
      bridge.setConfig({ ...config, tts: { ...(config.tts ?? {}), blockedUserIds: [...blocked(), userId] } });
    }
    if (current && current.userId === userId) advance();
    return { json: { ok: true } };
  }));
  // The room's gifts come in every few seconds, so there is always one to replay.
  bridge.script('/overlay/alerts/replay', tokened(() => {
    bridge.push('stream', { type: 'alert', alert: REPLAYED });
    return { json: { ok: true } };
  }));
  return {
    state: () => ({ current, queued }),
    close() {
      clearInterval(timer);
    },
  };
}
