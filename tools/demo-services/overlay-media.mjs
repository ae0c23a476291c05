// The demo bridge's media library: the twelve built-in sounds as short tones that really
// play, adding one keeps its bytes under the item's id, and the library starts with one
// sound of the streamer's own that the alerts play.
import { monoWav } from '../../ui/e2e/support/wav.mjs';

const RATE = 22_050;

/** A mono 16-bit WAV of a few notes (Hz), each `noteMs` long, fading out. */
export function toneWav(notes, noteMs = 140) {
  const perNote = Math.round((RATE * noteMs) / 1000);
  return monoWav(RATE, perNote * notes.length, (i) => {
    const note = notes[Math.floor(i / perNote)];
    const within = (i % perNote) / perNote;
    return Math.sin((2 * Math.PI * note * i) / RATE) * (1 - within) * 0.5 * 32_767;
  });
}

const SOUNDS = {
  chime: [880, 660], ding: [1320], coin: [990, 1320], pop: [420], sparkle: [1568, 1760, 2093, 2349],
  whoosh: [300, 260, 220], alert: [660, 880, 1100], levelup: [523, 659, 784, 1047], fanfare: [392, 523, 659, 784, 1047],
  drumroll: [110, 120, 110, 120, 110, 120], applause: [700, 900, 650, 950, 720], thud: [70],
};
const OWN_SOUND = { id: 'm_demo_airhorn', name: 'airhorn.wav', notes: [466, 466, 466, 622] };

const audioItem = (id, name, bytes) => ({ id, name, kind: 'audio', file: id, mime: 'audio/wav', sizeBytes: bytes.length, addedAt: Date.now() });

export function demoOverlayMedia({ bridge }) {
  const tokened = (answer) => (request) => (request.query.token === bridge.token() ? answer(request) : { status: 401, body: '' });
  const bytesOf = new Map();
  const serve = (id, bytes) => {
    bytesOf.set(id, bytes);
    bridge.script(`/overlay/media/${id}`, tokened((request) => {
      if (request.method === 'DELETE') {
        bridge.setConfig({ ...bridge.config(), media: (bridge.config().media ?? []).filter((item) => item.id !== id) });
        return { json: { ok: true } };
      }
      return bridge.config().media?.some((item) => item.id === id) ? { body: bytes, type: 'audio/wav' } : { status: 404, json: { error: 'no such media' } };
    }));
  };

  const labelOf = (id) => (id === 'levelup' ? 'Level up' : id === 'drumroll' ? 'Drum roll' : id[0].toUpperCase() + id.slice(1));
  bridge.script('/overlay/sounds', tokened(() => ({
    json: { sounds: Object.keys(SOUNDS).map((id) => ({ id, label: labelOf(id), hint: `The ${labelOf(id).toLowerCase()} that ships with Zolvex.` })) },
  })));
  for (const [id, notes] of Object.entries(SOUNDS)) {
    const bytes = toneWav(notes);
    const label = labelOf(id);
    bridge.script(`/overlay/sounds/${id}`, tokened(() => ({ body: bytes, type: 'audio/wav' })));
    bridge.script(`/overlay/sounds/${id}/add`, tokened((request) => {
      if (request.method !== 'POST') return { status: 405, json: { error: 'POST only' } };
      const itemId = `snd_${id}`;
      const media = bridge.config().media ?? [];
      if (!media.some((item) => item.id === itemId)) bridge.setConfig({ ...bridge.config(), media: [...media, audioItem(itemId, `${label}.mp3`, bytes)] });
      serve(itemId, bytes);
      return { json: { ok: true } };
    }));
  }

  // One sound of the streamer's own, played by the alerts.
  const own = toneWav(OWN_SOUND.notes, 160);
  serve(OWN_SOUND.id, own);
  const config = bridge.config();
  bridge.setConfig({
    ...config,
    media: [...(config.media ?? []), audioItem(OWN_SOUND.id, OWN_SOUND.name, own)],
    scenes: (config.scenes ?? []).map((scene) => ({
      ...scene,
      widgets: scene.widgets.map((w) => (w.kind === 'alerts' ? { ...w, settings: { ...(w.settings ?? {}), soundId: OWN_SOUND.id } } : w)),
    })),
  });
  return { bytesOf };
}
