// Serves the game packages at /files/<name> on 127.0.0.1, as a download host would:
// HEAD and GET, single byte ranges (206 with Content-Range; 416 past the end), and
// for the packages marked `limited` one shared rate limit over all connections, so
// a segmented download is as slow as a single one.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { LOOPBACK } from './ports.mjs';

const CHUNK = 64 * 1024;

/** "bytes=a-b" / "bytes=a-" / "bytes=-n" → { start, end } inside size; null when unreadable; 'unsatisfiable'. */
export function parseRange(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(header ?? '');
  if (!match || (match[1] === '' && match[2] === '')) return null;
  let start;
  let end;
  if (match[1] === '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
  }
  if (start >= size || start > end) return 'unsatisfiable';
  return { start, end };
}

/** One budget shared by every limited transfer: answers how long to wait before sending `bytes`. */
function rateLimiter(bytesPerSecond) {
  let nextFree = 0;
  return (bytes) => {
    const now = Date.now();
    const start = Math.max(now, nextFree);
    nextFree = start + (bytes / bytesPerSecond) * 1000;
    return start - now;
  };
}

export async function startFileServer({ port = 0, files, rateBytesPerSecond = 3 * 1024 * 1024, onRequest = () => {} }) {
  const cache = new Map();
  const bytesOf = (name) => {
    if (!cache.has(name)) cache.set(name, readFileSync(files.get(name).path));
    return cache.get(name);
  };
  const wait = rateLimiter(rateBytesPerSecond);
  const sockets = new Set();

  const server = createServer((request, response) => {
    const url = new URL(request.url, `http://${LOOPBACK}`);
    const name = decodeURIComponent(url.pathname.replace(/^\/files\//, ''));
    const file = url.pathname.startsWith('/files/') ? files.get(name) : undefined;
    onRequest({ method: request.method, path: url.pathname, file: file ? name : null, range: request.headers.range ?? null, at: Date.now() });
    if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
      return;
    }
    const bytes = bytesOf(name);
    const range = request.headers.range ? parseRange(request.headers.range, bytes.length) : null;
    if (range === 'unsatisfiable') {
      response.writeHead(416, { 'content-range': `bytes */${bytes.length}` }).end();
      return;
    }
    const { start, end } = range ?? { start: 0, end: bytes.length - 1 };
    const headers = {
      'content-type': 'application/zip',
      'content-length': String(end - start + 1),
      'accept-ranges': 'bytes',
      ...(range ? { 'content-range': `bytes ${start}-${end}/${bytes.length}` } : {}),
    };
    response.writeHead(range ? 206 : 200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    let at = start;
    let closed = false;
    response.on('close', () => { closed = true; });
    const sendNext = () => {
      if (closed) return;
      if (at > end) {
        response.end();
        return;
      }
      const chunk = bytes.subarray(at, Math.min(at + CHUNK, end + 1));
      at += chunk.length;
      const delay = file.limited ? wait(chunk.length) : 0;
      const write = () => {
        if (closed) return;
        if (response.write(chunk)) sendNext();
        else response.once('drain', sendNext);
      };
      if (delay > 0) setTimeout(write, delay);
      else write();
    };
    sendNext();
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, LOOPBACK, resolve);
  });
  return {
    url: `http://${LOOPBACK}:${server.address().port}`,
    close() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
