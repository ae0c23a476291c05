// A stand-in for the event bridge's HTTP interface on 127.0.0.1:21211, plus a control
// API on a second, ephemeral port (so a demo rig or another process can drive it).
//   start({ port, script, token }) → { url, controlUrl, log, token(), rotateToken(),
//     push(stream, data), clients(stream), script(path, answer), fault(path, fault),
//     config(), reset(), restart(afterMs), requests(path), waitFor(path, count), waitForClients(stream, count), close() }
// Paths are the bridge's: an in-memory configuration for GET and PUT /overlay/config,
// server-sent events on /overlay/stream and /overlay/desktop, and the rest with happy
// answers. The token is checked as each path wants it (query "token", or the header
// x-zolvex-overlay-token for reliability and rehearsal); a wrong one gets 401 with an
// empty body. CORS lets only the page's origin read answers, event streams included.
//
// A scripted answer or fault (per path, method-less):
//   { status, json } | { status, body, type } | { drop: true } | { delay: ms, ...answer }
//   | (request) => answer, or a list used in order whose last one repeats.
// A fault wins over the token check and the normal answer; { delay } alone only delays.
//
// Control API (JSON): POST /push {stream: "stream"|"desktop", data}, POST /rotate-token,
// POST /script {path, answer}, POST /fault {path, fault}, POST /reset, GET /log,
// GET /config, GET /clients.
import { createServer } from 'node:http';
import { LOOPBACK, PAGE_ORIGIN } from '../ports.mjs';
import { waitUntil } from './wait-until.mjs';

export const EVENT_BRIDGE_PORT = 21211;
export const TOKEN_HEADER = 'x-zolvex-overlay-token';
const HEADER_TOKEN_PATHS = new Set(['/overlay/reliability', '/overlay/rehearsal', '/overlay/rehearsal/start', '/overlay/rehearsal/stop']);
const STREAM_PATHS = { '/overlay/stream': 'stream', '/overlay/desktop': 'desktop' };
const SOUNDS = ['chime', 'ding', 'coin', 'pop', 'sparkle', 'whoosh', 'alert', 'levelup', 'fanfare', 'drumroll', 'applause', 'thud']
  .map((id) => ({ id, label: id[0].toUpperCase() + id.slice(1), hint: `${id} sound` }));

const CORS_METHODS = 'GET, POST, PUT, DELETE';
const CORS_HEADERS = `content-type, ${TOKEN_HEADER}`;

function initialConfig(token) {
  return { version: 1, token, lang: 'en', scenes: [], activeSceneId: '', actions: [], media: [] };
}

const idle = () => ({ running: false, phase: 'idle', progress: null, verdict: null, rulesChanged: null, comparison: null });

function readBody(request) {
  return new Promise((resolve) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => resolve(Buffer.concat(chunks)));
  });
}

const parseJson = (buffer) => {
  if (buffer.length === 0) return undefined;
  try {
    return JSON.parse(buffer.toString('utf8'));
  } catch {
    return buffer.toString('utf8');
  }
};

export async function start({ port = EVENT_BRIDGE_PORT, script = {}, token = 'fake-bridge-token-1', allowOrigin = PAGE_ORIGIN } = {}) {
  const log = [];
  const waiters = [];
  const streams = { stream: new Set(), desktop: new Set() };
  let currentToken = token;
  let tokenNumber = 1;
  let scripted = { ...script };
  let faults = {};
  const used = new Map();
  let config = initialConfig(currentToken);
  let media = new Map();
  let rehearsal = idle();
  let httpPort = port;
  let closed = false;

  function urlOf() {
    return `http://${LOOPBACK}:${httpPort}`;
  }
  const notify = () => {
    for (const waiter of [...waiters]) waiter();
  };
  const take = (table, path) => {
    const entry = table[path];
    if (!Array.isArray(entry)) return entry;
    const index = used.get(`${table === faults ? 'f' : 's'}${path}`) ?? 0;
    used.set(`${table === faults ? 'f' : 's'}${path}`, index + 1);
    return entry[Math.min(index, entry.length - 1)];
  };

  const corsFor = (origin) => (origin === allowOrigin ? { 'access-control-allow-origin': origin, vary: 'Origin' } : {});

  function send(response, cors, answer) {
    const status = answer.status ?? 200;
    if ('json' in answer) {
      response.writeHead(status, { ...cors, 'content-type': 'application/json', 'cache-control': 'no-store' }).end(JSON.stringify(answer.json));
    } else {
      response.writeHead(status, { ...cors, 'content-type': answer.type ?? 'text/plain; charset=utf-8' }).end(answer.body ?? '');
    }
  }

  function openStream(kind, request, response, cors) {
    response.writeHead(200, { ...cors, 'content-type': 'text/event-stream', 'cache-control': 'no-store', connection: 'keep-alive' });
    response.write(': connected\n\n');
    const client = { response };
    streams[kind].add(client);
    response.on('close', () => {
      streams[kind].delete(client);
      notify();
    });
    notify();
  }

  /** The normal answer of a bridge path (after the token check). */
  function answerOf(entry, raw) {
    const { method, path } = entry;
    const json = (value, status = 200) => ({ status, json: value });
    if (path === '/overlay/config' && method === 'GET') return json({ config, sceneUrl: `${urlOf()}/overlay/scene?token=${currentToken}` });
    if (path === '/overlay/config' && method === 'PUT') {
      config = entry.body;
      return json({ config, sceneUrl: `${urlOf()}/overlay/scene?token=${currentToken}`, network: { lanAccess: false, urls: [] } });
    }
    if (path === '/overlay/network') return json({ lanAccess: false, urls: [] });
    if (path === '/overlay/state') {
      return json({ clients: 1, totals: { follows: 0, likes: 0, gift_diamonds: 0, gift_count: 0, shares: 0, comments: 0 }, startedAt: Date.now(), resumed: null });
    }
    if (path === '/overlay/reset' || path === '/overlay/tts/skip' || path === '/overlay/tts/clear') return json({ ok: true });
    if (path === '/overlay/tts/state') return json({ current: null, queued: 0 });
    if (path === '/overlay/tts/block') {
      const userId = entry.body?.userId;
      if (userId) config = { ...config, tts: { ...(config.tts ?? {}), blockedUserIds: [...(config.tts?.blockedUserIds ?? []), userId] } };
      return json({ ok: true });
    }
    if (path === '/overlay/alerts/replay') return json({ ok: true });
    if (path === '/overlay/voices') return json({ voices: [{ id: 'en-US-AriaNeural', label: 'Aria', lang: 'en-US' }] });
    if (path === '/overlay/test') return json(entry.body?.kind === 'tts' ? { speakUrl: `${urlOf()}/overlay/speak/1` } : {});
    if (path === '/overlay/media' && method === 'POST') {
      const id = `m_${media.size + 1}`;
      const item = { id, name: entry.query.name ?? '', kind: entry.query.kind ?? 'audio', file: `${id}`, mime: entry.headers['content-type'] ?? 'application/octet-stream', sizeBytes: raw.length, addedAt: Date.now() };
      media.set(id, { item, bytes: raw });
      config = { ...config, media: [...(config.media ?? []), item] };
      return json({ item });
    }
    const mediaId = path.match(/^\/overlay\/media\/([^/]+)$/);
    if (mediaId) {
      const id = decodeURIComponent(mediaId[1]);
      if (method === 'DELETE') {
        media.delete(id);
        config = { ...config, media: (config.media ?? []).filter((item) => item.id !== id) };
        return json({ ok: true });
      }
      const stored = media.get(id);
      return stored ? { body: stored.bytes, type: stored.item.mime } : json({ error: 'no such media' }, 404);
    }
    if (path === '/overlay/rules/impact') return json({ windowMs: 600000, rules: [] });
    if (path === '/overlay/streams') return json({ streams: [] });
    const streamPath = path.match(/^\/overlay\/streams\/([^/]+)(\/recap)?$/);
    if (streamPath) {
      if (streamPath[2]) return json({ recap: { isEmpty: true } });
      return json({ stream: { coins: 0, gifts: 0, likes: 0, follows: 0, comments: 0, viewers: 0, gifters: 0, buckets: [], topGifts: [], topSupporters: [] } });
    }
    if (path === '/overlay/sounds') return json({ sounds: SOUNDS });
    const sound = path.match(/^\/overlay\/sounds\/([^/]+)(\/add)?$/);
    if (sound) {
      const found = SOUNDS.find((s) => s.id === decodeURIComponent(sound[1]));
      if (!found) return json({ error: 'no such sound' }, 404);
      if (sound[2]) {
        const item = { id: `snd_${found.id}`, name: `${found.label}.mp3`, kind: 'audio', file: `${found.id}.mp3`, mime: 'audio/mpeg', sizeBytes: 0, addedAt: Date.now() };
        config = { ...config, media: [...(config.media ?? []), item] };
        return json({ ok: true });
      }
      return { body: Buffer.alloc(0), type: 'audio/mpeg' };
    }
    if (path === '/overlay/reliability') {
      return json({
        pipeline: { received: 0, forwarded: 0, likesAggregated: 0, likeBatchesForwarded: 0, byDesign: { duplicate: 0 }, loss: { total: 0, invalid: 0, rateLimited: 0 } },
        connection: { connected: true, gap: false, roomId: 'fake-room', state: 'connected', lastEventAt: Date.now(), reconnectCount: 0, silentForMs: 0 },
        webhooks: { rules: [] },
      });
    }
    if (path === '/overlay/rehearsal') return json(rehearsal);
    if (path === '/overlay/rehearsal/start') {
      if (rehearsal.running) return json({ state: rehearsal }, 409);
      rehearsal = { ...idle(), running: true, phase: 'room', progress: { phase: 'room', elapsedMs: 0, durationMs: entry.body?.durationMs ?? 60000, injected: 0, planned: 10 } };
      return json({ bounds: { minMs: 30000, maxMs: 300000, defaultMs: 60000 }, state: rehearsal });
    }
    if (path === '/overlay/rehearsal/stop') {
      if (!rehearsal.running) return json({ error: 'no rehearsal is running' }, 404);
      rehearsal = idle();
      return json({ state: rehearsal, verdict: { outcome: 'stopped' } });
    }
    return json({ error: `fake event bridge: nothing at ${method} ${path}` }, 404);
  }

  const server = createServer(async (request, response) => {
    const raw = await readBody(request);
    const url = new URL(request.url, `http://${LOOPBACK}`);
    const origin = request.headers.origin;
    const cors = corsFor(origin);
    const entry = {
      method: request.method,
      path: url.pathname,
      query: Object.fromEntries(url.searchParams),
      headers: request.headers,
      body: (request.headers['content-type'] ?? '').includes('json') ? parseJson(raw) : undefined,
      bytes: raw.length,
      at: Date.now(),
    };
    log.push(entry);
    notify();

    if (request.method === 'OPTIONS') {
      const allowed = origin === allowOrigin
        ? { ...cors, 'access-control-allow-methods': CORS_METHODS, 'access-control-allow-headers': CORS_HEADERS, 'access-control-max-age': '0' }
        : {};
      response.writeHead(204, allowed).end();
      return;
    }

    let fault = take(faults, entry.path) ?? take(scripted, entry.path);
    if (typeof fault === 'function') fault = fault(entry);
    if (fault?.delay) await new Promise((resolve) => setTimeout(resolve, fault.delay));
    if (fault?.drop) {
      request.socket.destroy();
      return;
    }
    if (fault?.hang) return;
    if (fault && ('status' in fault || 'json' in fault || 'body' in fault)) {
      send(response, cors, fault);
      return;
    }

    if (entry.path === '/overlay/handshake') {
      send(response, cors, { json: { httpPort, token: currentToken } });
      return;
    }
    const given = HEADER_TOKEN_PATHS.has(entry.path) ? request.headers[TOKEN_HEADER] : entry.query.token;
    if (given !== currentToken) {
      response.writeHead(401, cors).end();
      return;
    }
    const stream = STREAM_PATHS[entry.path];
    if (stream) {
      openStream(stream, request, response, cors);
      return;
    }
    send(response, cors, answerOf(entry, raw));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, LOOPBACK, resolve);
  });
  httpPort = server.address().port;

  const api = {
    url: urlOf(),
    log,
    token: () => currentToken,
    /** A new token, as after a bridge restart; open event streams are closed. */
    rotateToken() {
      tokenNumber += 1;
      currentToken = `fake-bridge-token-${tokenNumber}`;
      for (const kind of Object.keys(streams)) {
        for (const client of streams[kind]) client.response.end();
        streams[kind].clear();
      }
      return currentToken;
    },
    /** Sends one server-sent message (an object is sent as JSON) to every client of the stream. */
    push(kind, data) {
      const text = typeof data === 'string' ? data : JSON.stringify(data);
      for (const client of streams[kind]) client.response.write(`data: ${text}\n\n`);
      return streams[kind].size;
    },
    clients: (kind) => streams[kind].size,
    script(path, answer) {
      scripted[path] = answer;
      used.delete(`s${path}`);
    },
    fault(path, value) {
      if (value === undefined || value === null) delete faults[path];
      else faults[path] = value;
      used.delete(`f${path}`);
    },
    config: () => config,
    /** Forgets scripts, faults, the log, media and the rehearsal; the token stays. */
    reset() {
      scripted = {};
      faults = {};
      used.clear();
      log.length = 0;
      config = initialConfig(currentToken);
      media = new Map();
      rehearsal = idle();
    },
    requests: (path) => log.filter((e) => e.path === path && e.method !== 'OPTIONS'),
    waitFor: (path, count = 1, timeoutMs = 10000) =>
      waitUntil(waiters, () => log.filter((e) => e.path === path && e.method !== 'OPTIONS').length >= count, `fake event bridge: ${count} request(s) to ${path}`, timeoutMs),
    /**
     * Closes the listener (open streams end) and listens on the same port again after
     * `afterMs`, as a restarting bridge would; resolves once it listens again.
     */
    async restart(afterMs = 1000) {
      for (const kind of Object.keys(streams)) {
        for (const client of streams[kind]) client.response.destroy();
        streams[kind].clear();
      }
      server.closeAllConnections();
      await new Promise((resolve) => server.close(() => resolve()));
      await new Promise((resolve) => setTimeout(resolve, afterMs));
      if (closed) return;
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(httpPort, LOOPBACK, () => {
          server.off('error', reject);
          resolve();
        });
      });
    },
    waitForClients: (kind, count = 1, timeoutMs = 10000) =>
      waitUntil(waiters, () => streams[kind].size >= count, `fake event bridge: ${count} client(s) on ${kind}`, timeoutMs),
  };

  const control = createServer(async (request, response) => {
    const body = parseJson(await readBody(request)) ?? {};
    const url = new URL(request.url, `http://${LOOPBACK}`);
    const reply = (value, status = 200) => response.writeHead(status, { 'content-type': 'application/json' }).end(JSON.stringify(value ?? {}));
    const route = `${request.method} ${url.pathname}`;
    if (route === 'POST /push') return reply({ delivered: api.push(body.stream ?? 'stream', body.data) });
    if (route === 'POST /rotate-token') return reply({ token: api.rotateToken() });
    if (route === 'POST /script') return reply(api.script(body.path, body.answer));
    if (route === 'POST /fault') return reply(api.fault(body.path, body.fault));
    if (route === 'POST /reset') return reply(api.reset());
    if (route === 'GET /log') return reply(log);
    if (route === 'GET /config') return reply(config);
    if (route === 'GET /clients') return reply({ stream: api.clients('stream'), desktop: api.clients('desktop') });
    return reply({ error: `no control route ${route}` }, 404);
  });
  await new Promise((resolve) => control.listen(0, LOOPBACK, resolve));

  return {
    ...api,
    controlUrl: `http://${LOOPBACK}:${control.address().port}`,
    async close() {
      closed = true;
      for (const kind of Object.keys(streams)) for (const client of streams[kind]) client.response.destroy();
      server.closeAllConnections();
      control.closeAllConnections();
      await Promise.all([new Promise((resolve) => server.close(resolve)), new Promise((resolve) => control.close(resolve))]);
    },
  };
}
