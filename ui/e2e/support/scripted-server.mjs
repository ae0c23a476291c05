// A loopback HTTP server whose answers a test scripts per path; the shared core of
// the fakes (fake-backend.mjs, fake-game-host.mjs). No test-runner import, so a
// local demo server can reuse it.
//
// An answer is one of
//   { status = 200, json }                 a JSON body
//   { status = 200, body, type }           any other body (type: its content type)
//   { drop: true }                         the connection is closed without an answer
//   { hang: true }                         no answer until the server closes
//   { delayMs, ...answer }                 that answer, sent delayMs after the request came
//   (request) => answer                    chosen from { method, path, query, headers, body }
// and a scripted list of answers is used in order, its last one repeating.
import { createServer } from 'node:http';
import { LOOPBACK, PAGE_ORIGIN } from '../ports.mjs';
import { waitUntil } from './wait-until.mjs';

const parseBody = (text, type) => {
  if (!text) return undefined;
  if ((type ?? '').includes('json')) {
    try {
      return JSON.parse(text);
    } catch {
      return text;
    }
  }
  return text;
};

/**
 * Starts the server on 127.0.0.1:<port> (0 for any free port).
 *   routes: path → the answer when the test scripted none
 *   script: path → answer or list of answers for this run
 *   allowOrigin: the one origin that CORS lets read the answers (the page's)
 * Answers { url, log, script(path, answer), reset(), waitFor(path, count), close() }.
 */
export async function startScriptedServer({ port = 0, routes = {}, script = {}, allowOrigin = PAGE_ORIGIN, name = 'fake' }) {
  const log = [];
  const waiters = [];
  let scripted = { ...script };
  const used = new Map();

  const next = (path) => {
    const entry = scripted[path];
    if (entry === undefined) return routes[path];
    if (!Array.isArray(entry)) return entry;
    const index = used.get(path) ?? 0;
    used.set(path, index + 1);
    return entry[Math.min(index, entry.length - 1)];
  };

  const server = createServer((request, response) => {
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => {
      const url = new URL(request.url, `http://${LOOPBACK}`);
      const origin = request.headers.origin;
      const cors = origin === allowOrigin ? { 'access-control-allow-origin': origin, vary: 'Origin' } : {};
      const entry = {
        method: request.method,
        path: url.pathname,
        query: Object.fromEntries(url.searchParams),
        headers: request.headers,
        body: parseBody(Buffer.concat(chunks).toString('utf8'), request.headers['content-type']),
        at: Date.now(),
      };
      log.push(entry);
      for (const waiter of [...waiters]) waiter();

      if (request.method === 'OPTIONS') {
        const preflight = origin === allowOrigin
          ? { ...cors, 'access-control-allow-methods': 'GET, POST', 'access-control-allow-headers': 'content-type' }
          : {};
        response.writeHead(204, preflight).end();
        return;
      }
      let answer = next(url.pathname);
      if (typeof answer === 'function') answer = answer(entry);
      if (answer?.delayMs > 0) {
        const { delayMs, ...later } = answer;
        setTimeout(() => send(later, url.pathname), delayMs);
        return;
      }
      send(answer, url.pathname);
    });

    function send(answer, path) {
      const origin = request.headers.origin;
      const cors = origin === allowOrigin ? { 'access-control-allow-origin': origin, vary: 'Origin' } : {};
      if (answer === undefined) {
        response.writeHead(404, { ...cors, 'content-type': 'application/json' })
          .end(JSON.stringify({ success: false, error: `${name}: nothing at ${path}` }));
        return;
      }
      if (answer.drop) {
        request.socket.destroy();
        return;
      }
      if (answer.hang) return;
      const status = answer.status ?? 200;
      if ('json' in answer) {
        response.writeHead(status, { ...cors, 'content-type': 'application/json' }).end(JSON.stringify(answer.json));
      } else {
        response.writeHead(status, { ...cors, 'content-type': answer.type ?? 'text/plain; charset=utf-8' }).end(answer.body ?? '');
      }
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, LOOPBACK, resolve);
  });
  const url = `http://${LOOPBACK}:${server.address().port}`;

  return {
    url,
    log,
    /** Replaces the answers of one path for the rest of the run. */
    script(path, answer) {
      scripted[path] = answer;
      used.delete(path);
    },
    /** Forgets the test's answers and the log. */
    reset() {
      scripted = {};
      used.clear();
      log.length = 0;
    },
    /** The requests (no preflights) to the path so far. */
    requests: (path) => log.filter((e) => e.path === path && e.method !== 'OPTIONS'),
    /** Resolves once `count` requests (no preflights) reached the path; rejects after `timeoutMs`. */
    waitFor(path, count = 1, timeoutMs = 10000) {
      const reached = () => log.filter((e) => e.path === path && e.method !== 'OPTIONS').length >= count;
      return waitUntil(waiters, reached, `${name}: ${count} request(s) to ${path}`, timeoutMs);
    },
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
