// The reading voice: its queue, blocked readers, the voices of each engine, the test line
// (answered with the address of a short sound this fake serves) and the alert replay.
//
// state.voices: { engine: [{ id, label, lang }] } (the answer of GET /overlay/voices?engine=…;
// without an engine, edge's); state.voiceState: the answer of GET /overlay/tts/state. A test
// may change either, or fault a path (e.g. /overlay/alerts/replay with { status: 404 }).
import { monoWav } from '../wav.mjs';

const json = (value, status = 200) => ({ status, json: value });

export const VOICES = {
  edge: [
    { id: 'ar-SA-HamedNeural', label: 'Hamed', lang: 'ar-SA' },
    { id: 'ar-SA-ZariyahNeural', label: 'Zariyah', lang: 'ar-SA' },
    { id: 'ar-EG-SalmaNeural', label: 'Salma', lang: 'ar-EG' },
    { id: 'en-US-AriaNeural', label: 'Aria', lang: 'en-US' },
    { id: 'en-GB-RyanNeural', label: 'Ryan', lang: 'en-GB' },
  ],
  azure: [
    { id: 'ar-AE-FatimaNeural', label: 'Fatima', lang: 'ar-AE' },
    { id: 'en-US-GuyNeural', label: 'Guy', lang: 'en-US' },
  ],
  piper: [{ id: 'en_US-lessac-medium', label: 'Lessac', lang: 'en-US' }],
  sapi: [{ id: 'Microsoft Zira Desktop', label: 'Zira', lang: 'en-US' }],
};

/** A short, quiet tone as a 16-bit mono WAV file. */
export function speakWav(ms = 250, rate = 8000) {
  return monoWav(rate, Math.round((rate * ms) / 1000), (i) => Math.sin((2 * Math.PI * 440 * i) / rate) * 1500);
}

export function reset(state) {
  state.voices = structuredClone(VOICES);
  state.voiceState = { current: null, queued: 0 };
}

export const routes = [
  { path: '/overlay/tts/skip', answer: () => json({ ok: true }) },
  { path: '/overlay/tts/clear', answer: () => json({ ok: true }) },
  { path: '/overlay/tts/state', answer: (_request, state) => json(state.voiceState) },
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
  { path: '/overlay/voices', answer: (request, state) => json({ voices: state.voices[request.query.engine ?? 'edge'] ?? [] }) },
  {
    path: '/overlay/test',
    answer: (request, state) => json(request.body?.kind === 'tts' ? { speakUrl: `${state.url()}/overlay/speak/1?token=${state.token()}` } : {}),
  },
  { method: 'GET', path: /^\/overlay\/speak\/[^/]+$/, answer: () => ({ status: 200, body: speakWav(), type: 'audio/wav' }) },
];
