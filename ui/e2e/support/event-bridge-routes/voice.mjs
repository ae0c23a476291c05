// The reading voice: its queue, blocked readers, the voices and the test alert.
const json = (value, status = 200) => ({ status, json: value });

export function reset() {}

export const routes = [
  { path: '/overlay/tts/skip', answer: () => json({ ok: true }) },
  { path: '/overlay/tts/clear', answer: () => json({ ok: true }) },
  { path: '/overlay/tts/state', answer: () => json({ current: null, queued: 0 }) },
  {
    path: '/overlay/tts/block',
    answer: (request, state) => {
      const userId = request.body?.userId;
      if (userId) {
        const tts = state.config.tts ?? {};
        state.config = { ...state.config, tts: { ...tts, blockedUserIds: [...(tts.blockedUserIds ?? []), userId] } };
      }
      return json({ ok: true });
    },
  },
  { path: '/overlay/voices', answer: () => json({ voices: [{ id: 'en-US-AriaNeural', label: 'Aria', lang: 'en-US' }] }) },
  { path: '/overlay/test', answer: (request, state) => json(request.body?.kind === 'tts' ? { speakUrl: `${state.url()}/overlay/speak/1` } : {}) },
];
