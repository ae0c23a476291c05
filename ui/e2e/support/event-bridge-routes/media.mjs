// The media library: uploads (413 above the largest upload), the files, deletion, and
// the built-in sounds. Every change is written to the configuration's media list.
export const UPLOAD_LIMIT = 52_428_800;

const json = (value, status = 200) => ({ status, json: value });
const SOUNDS = ['chime', 'ding', 'coin', 'pop', 'sparkle', 'whoosh', 'alert', 'levelup', 'fanfare', 'drumroll', 'applause', 'thud']
  .map((id) => ({ id, label: id[0].toUpperCase() + id.slice(1), hint: `${id} sound` }));

export function reset(state) {
  state.media = new Map();
}

const addToConfig = (state, item) => {
  state.config = { ...state.config, media: [...(state.config.media ?? []), item] };
};

export const routes = [
  {
    method: 'POST',
    path: '/overlay/media',
    answer: (request, state) => {
      if (request.bytes > state.uploadLimit) return { status: 413, body: '' };
      const id = `m_${state.media.size + 1}`;
      const item = {
        id,
        name: request.query.name ?? '',
        kind: request.query.kind ?? 'audio',
        file: id,
        mime: request.headers['content-type'] ?? 'application/octet-stream',
        sizeBytes: request.bytes,
        addedAt: Date.now(),
      };
      state.media.set(id, { item, bytes: request.raw });
      addToConfig(state, item);
      return json({ item });
    },
  },
  {
    path: /^\/overlay\/media\/([^/]+)$/,
    answer: (request, state, match) => {
      const id = decodeURIComponent(match[1]);
      if (request.method === 'DELETE') {
        state.media.delete(id);
        state.config = { ...state.config, media: (state.config.media ?? []).filter((item) => item.id !== id) };
        return json({ ok: true });
      }
      const stored = state.media.get(id);
      return stored ? { body: stored.bytes, type: stored.item.mime } : json({ error: 'no such media' }, 404);
    },
  },
  { path: '/overlay/sounds', answer: () => json({ sounds: SOUNDS }) },
  {
    path: /^\/overlay\/sounds\/([^/]+)(\/add)?$/,
    answer: (_request, state, match) => {
      const found = SOUNDS.find((s) => s.id === decodeURIComponent(match[1]));
      if (!found) return json({ error: 'no such sound' }, 404);
      if (!match[2]) return { body: Buffer.alloc(0), type: 'audio/mpeg' };
      addToConfig(state, { id: `snd_${found.id}`, name: `${found.label}.mp3`, kind: 'audio', file: `${found.id}.mp3`, mime: 'audio/mpeg', sizeBytes: 0, addedAt: Date.now() });
      return json({ ok: true });
    },
  },
];
