// A stand-in for the event bridge's HTTP interface on 127.0.0.1:21211, plus a control
// API on a second, ephemeral port (so a demo rig or another process can drive it).
//   start({ port, script, token, uploadLimit }) → { url, controlUrl, log, token(), rotateToken(),
//     push(stream, data), clients(stream), script(path, answer), fault(path, fault),
//     config(), setConfig(config), reset(), restart(afterMs), requests(path), waitFor(path, count),
//     waitForClients(stream, count), close() }
// The bridge's paths live in event-bridge-routes/, one file per area of the page (an
// in-memory configuration for GET and PUT /overlay/config, the media library with 413
// above the largest upload, …); here are the handshake, the token check, CORS and the
// server-sent events on /overlay/stream and /overlay/desktop. The token is checked as
// each route wants it (query "token", or the header x-zolvex-overlay-token); a wrong one
// gets 401 with an empty body. CORS lets only the page's origin read answers, event
// streams included.
//
// A scripted answer or fault (per path, method-less):
//   { status, json } | { status, body, type } | { drop: true } | { delay: ms, ...answer }
//   | (request) => answer, or a list used in order whose last one repeats.
// A fault wins over the token check and the normal answer; { delay } alone only delays.
//
// Control API (JSON): POST /push {stream: "stream"|"desktop", data}, POST /rotate-token,
// POST /script {path, answer}, POST /fault {path, fault}, POST /config {config} (the
// bridge's configuration from now on), POST /reset, GET /log, GET /config, GET /clients.
import { createServer } from 'node:http';
import { LOOPBACK, PAGE_ORIGIN } from '../ports.mjs';
import { AREAS } from './event-bridge-routes/index.mjs';
import { UPLOAD_LIMIT } from './event-bridge-routes/media.mjs';
import { waitUntil } from './wait-until.mjs';

export const EVENT_BRIDGE_PORT = 21211;
export const TOKEN_HEADER = 'x-zolvex-overlay-token';
const STREAM_PATHS = { '/overlay/stream': 'stream', '/overlay/desktop': 'desktop' };

const CORS_METHODS = 'GET, POST, PUT, DELETE';
const CORS_HEADERS = `content-type, ${TOKEN_HEADER}`;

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

/** The area route that answers this method and path, with its match. */
function routeOf(method, path) {
  for (const area of AREAS) {
    for (const route of area.routes) {
      if (route.method && route.method !== method) continue;
      const match = typeof route.path === 'string' ? (route.path === path ? [path] : null) : path.match(route.path);
      if (match) return { route, match };
    }
  }
  return null;
}

export async function start({
  port = EVENT_BRIDGE_PORT, script = {}, token = 'fake-bridge-token-1', allowOrigin = PAGE_ORIGIN, uploadLimit = UPLOAD_LIMIT,
} = {}) {
  const log = [];
  const waiters = [];
  const streams = { stream: new Set(), desktop: new Set() };
  let currentToken = token;
  let tokenNumber = 1;
  let scripted = { ...script };
  let faults = {};
  const used = new Map();
  let httpPort = port;
  let closed = false;

  function urlOf() {
    return `http://${LOOPBACK}:${httpPort}`;
  }
  // The state the areas' routes share; each area's reset puts its part back.
  const state = { url: urlOf, token: () => currentToken, uploadLimit };
  const resetAreas = () => {
    for (const area of AREAS) area.reset(state);
  };
  resetAreas();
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
    const found = routeOf(entry.method, entry.path);
    const given = found?.route.token === 'header' ? request.headers[TOKEN_HEADER] : entry.query.token;
    if (given !== currentToken) {
      response.writeHead(401, cors).end();
      return;
    }
    const stream = STREAM_PATHS[entry.path];
    if (stream) {
      openStream(stream, request, response, cors);
      return;
    }
    if (!found) {
      send(response, cors, { status: 404, json: { error: `fake event bridge: nothing at ${entry.method} ${entry.path}` } });
      return;
    }
    send(response, cors, found.route.answer({ ...entry, raw }, state, found.match));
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
    config: () => state.config,
    /** The bridge's configuration from now on, as if the streamer had saved it. */
    setConfig(config) {
      state.config = config;
      return state.config;
    },
    /** Forgets scripts, faults, the log and every area's state (configuration, media, rehearsal); the token stays. */
    reset() {
      scripted = {};
      faults = {};
      used.clear();
      log.length = 0;
      resetAreas();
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
    if (route === 'GET /config') return reply(state.config);
    if (route === 'POST /config') return reply(api.setConfig(body.config));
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
