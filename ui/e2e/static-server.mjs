// Serves a built page folder on 127.0.0.1 the way the shell does: the files
// themselves, the document for paths without an extension, a 404 for any other
// missing file, and the shell's content security policy on every document.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
};

// The shell's policy with the default hosts (src/config/content_security_policy.cpp);
// connect-src already lets the page reach http://127.0.0.1:*, where the fakes listen.
const HOSTS = {
  game: 'play.zolvex.app',
  backend: 'api.zolvex.app',
  site: 'zolvex.app',
  fontStylesheet: 'fonts.googleapis.com',
  fontFile: 'fonts.gstatic.com',
};
export const PAGE_POLICY = [
  "default-src 'self'",
  "script-src 'self'",
  `style-src 'self' 'unsafe-inline' https://${HOSTS.fontStylesheet}`,
  `font-src 'self' data: https://${HOSTS.fontFile}`,
  "img-src 'self' data: blob: https: http://127.0.0.1:* http://localhost:*",
  "media-src 'self' data: blob: http://127.0.0.1:* http://localhost:*",
  'connect-src \'self\' ipc: http://ipc.localhost http://127.0.0.1:* http://localhost:* ws://127.0.0.1:* ws://localhost:* '
    + `https://${HOSTS.game} https://${HOSTS.backend} https://${HOSTS.site}`,
  "object-src 'none'",
  "base-uri 'self'",
  "frame-ancestors 'none'",
  "frame-src 'none'",
  "child-src 'none'",
].join('; ');

/** Serves `root` on 127.0.0.1:<port> (0: any free port); answers { origin, close }. */
export async function serveFolder(root, { port = 0 } = {}) {
  const base = normalize(root) + sep;
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    let file = normalize(join(base, path === '/' ? 'index.html' : path));
    if (!file.startsWith(base)) {
      response.writeHead(403).end();
      return;
    }
    if (extname(file) === '') file = join(base, 'index.html');
    try {
      const body = await readFile(file);
      const headers = { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' };
      if (file.endsWith('.html')) headers['content-security-policy'] = PAGE_POLICY;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
