// The demo services: everything the launcher reaches, on 127.0.0.1 only.
//   const demo = await startDemoServices({ ports, gamesFolder, ... });
//   demo.urls, demo.published(), demo.downloads, demo.reports, await demo.close()
// Control address: POST /publish-update, GET /state, /downloads, /reports, /requests (with their bodies
// and the creator key each carried);
// the catalogue's faults: POST /catalogue-fault/<500|html|drop|hang|none> (none: answering again);
// TikTok's gift list the same way: POST /gift-list-fault/<500|html|empty|drop|hang|none>;
// a game that fails: POST /game-exit/<1-255|none> makes every later start of a demo game end at
// once with that exit code (none: the games run again);
// the pace of the bridge's live events: POST /live-rate/<events a second> (0: none, at most 1000);
// key actions on the bridge's desktop feed, for tests only: POST /desktop-keys
// {messages, count, perSecond} sends them, GET /desktop-keys tells what was written when,
// POST /desktop-keys/clear stops and forgets them; POST /backend-hold {path, ms} sends every answer of
// that backend path (a creator route: /api/points/redeem.php) ms late (0: at once again); POST /bridge-restart/new-token restarts the
// event bridge as a new run of it, with a new token (answered once it listens again);
// POST /rehearsal-verdict/<bad|good>: the bridge's rehearsal state carries a verdict the page
// cannot read (its never-fired list an object), or the real one again;
// GET /stream-tools gives the stream tools'
// stored configuration and the bridge's requests to /overlay/config, /overlay/test and /overlay/reset.
// A port of 0 takes any free port (the tests do); a taken port rejects with an
// error naming it, after closing what had started.
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start as startBackend } from '../../ui/e2e/support/fake-backend.mjs';
import { start as startGameHost } from '../../ui/e2e/support/fake-game-host.mjs';
import { DEMO_GIFT_LIST_ANSWER, GIFT_LIST_PATH } from '../../ui/e2e/support/fake-gift-list.mjs';
import { demoBackendScript } from './backend.mjs';
import { startDemoBridge } from './event-bridge.mjs';
import { startFileServer } from './file-server.mjs';
import { buildGames } from './games.mjs';
import { LAUNCHER_PAGE_ORIGIN, LOOPBACK, PORTS } from './ports.mjs';

async function listen(server, port) {
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, LOOPBACK, resolve);
  });
  return `http://${LOOPBACK}:${server.address().port}`;
}

/** The request's JSON body: null when empty, undefined when it is not JSON. */
async function readJson(request) {
  const chunks = [];
  for await (const chunk of request) chunks.push(chunk);
  const text = Buffer.concat(chunks).toString('utf8');
  if (text.trim() === '') return null;
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

/** How the catalogue host misbehaves while a fault is switched on. */
const CATALOGUE_FAULTS = {
  500: { status: 500, json: { error: 'The catalogue is down for maintenance.' } },
  html: { status: 200, type: 'text/html', body: '<!doctype html><title>Maintenance</title><p>Back soon.</p>' },
  drop: { drop: true },
  hang: { hang: true },
};

/** How the gift-list host misbehaves: the catalogue's faults and an empty list. */
const GIFT_LIST_FAULTS = { ...CATALOGUE_FAULTS, empty: { json: { gifts: [] } } };

const closeServer = (server) => {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
};

/** The backend's script with each answer of a held path sent that many ms late (see POST /backend-hold). */
function heldScript(script, holds) {
  return Object.fromEntries(Object.entries(script).map(([path, answer]) => [path, (request) => {
    const given = typeof answer === 'function' ? answer(request) : answer;
    const ms = holds.get(path);
    return ms && given ? { ...given, delayMs: ms } : given;
  }]));
}

/** The site host: every path is a small page (the legal documents open in the user's browser). */
function siteServer() {
  return createServer((request, response) => {
    const path = new URL(request.url, `http://${LOOPBACK}`).pathname.replace(/[^\w/.-]/g, '');
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' })
      .end(`<!doctype html><title>Zolvex demo site</title><p>The demo site has no text for ${path}.</p>`);
  });
}

export async function startDemoServices({
  ports = PORTS,
  gamesFolder,
  largeBytes,
  rateBytesPerSecond,
  eventIntervalMs,
  eventsPerSecond,
  launcherVersion,
  allowOrigin = LAUNCHER_PAGE_ORIGIN,
  log = () => {},
} = {}) {
  const ownFolder = gamesFolder ? null : mkdtempSync(join(tmpdir(), 'zolvex-demo-games-'));
  const games = buildGames(gamesFolder ?? ownFolder, { largeBytes });
  const downloads = [];
  const reports = [];
  let published = false;
  let catalogueFault = 'none';
  let giftListFault = 'none';
  let gameExitCode = null;
  const backendHolds = new Map(); // backend path → how long its answers are held, in ms
  const started = [];

  try {
    const files = await startFileServer({
      port: ports.downloads, files: games.files, rateBytesPerSecond,
      onRequest: (entry) => {
        downloads.push(entry);
        if (entry.file) log(`download ${entry.method} ${entry.file}${entry.range ? ` (${entry.range})` : ''}`);
      },
    });
    started.push(files);

    let backendUrl = '';
    const { script: backendScript } = demoBackendScript({ baseUrl: () => backendUrl });
    const backend = await startBackend({ port: ports.backend, script: heldScript(backendScript, backendHolds), allowOrigin });
    backendUrl = backend.url;
    started.push(backend);

    let gameHostUrl = '';
    const gameHost = await startGameHost({
      port: ports.gameHost,
      allowOrigin,
      script: {
        '/api/games': () => CATALOGUE_FAULTS[catalogueFault] ?? { json: games.catalogue(published, files.url, gameHostUrl) },
        // TikTok's gift list for the gift picker, every gift with its picture.
        [GIFT_LIST_PATH]: (request) => GIFT_LIST_FAULTS[giftListFault] ?? DEMO_GIFT_LIST_ANSWER(request),
        '/api/launcher/latest.json': () => ({
          json: { version: launcherVersion, notes: '', pub_date: '2026-01-01T00:00:00Z', platforms: {} },
        }),
        '/admin/ingest.php': ({ method, body }) => {
          if (method !== 'POST') return { status: 405, json: { ok: false } };
          reports.push(body);
          log(`problem report: ${JSON.stringify(body)}`);
          return { json: { ok: true } };
        },
      },
    });
    gameHostUrl = gameHost.url;
    started.push(gameHost);

    const site = siteServer();
    const siteUrl = await listen(site, ports.site);
    started.push({ close: () => closeServer(site) });

    const bridge = await startDemoBridge({ port: ports.eventBridge, allowOrigin, eventIntervalMs });
    started.push(bridge);
    if (eventsPerSecond !== undefined) bridge.setEventRate(eventsPerSecond);

    const control = createServer(async (request, response) => {
      const route = `${request.method} ${new URL(request.url, `http://${LOOPBACK}`).pathname}`;
      const reply = (value, status = 200) => response.writeHead(status, { 'content-type': 'application/json' }).end(JSON.stringify(value));
      if (route === 'POST /desktop-keys') {
        const body = await readJson(request);
        if (body === undefined || typeof body !== 'object' || Array.isArray(body)) {
          return reply({ error: 'the body is not a JSON object' }, 400);
        }
        const queued = bridge.keys.send(body ?? {});
        log(`desktop feed: ${queued.queued} key action(s) to ${bridge.desktopClients()} client(s)`);
        return reply(queued);
      }
      if (route === 'GET /desktop-keys') return reply({ ...bridge.keys.log(), clients: bridge.desktopClients() });
      if (route === 'POST /desktop-keys/clear') return reply(bridge.keys.clear() ?? {});
      if (route === 'POST /bridge-restart/new-token') {
        await bridge.restartWithNewToken();
        log('event bridge: restarted with a new token');
        return reply({ restarted: true, bridgeRestarts: bridge.restarts() });
      }
      if (route === 'POST /backend-hold') {
        const body = await readJson(request);
        const ms = Number(body?.ms);
        if (typeof body?.path !== 'string' || !(ms >= 0 && ms <= 120_000)) return reply({ error: 'the body needs a path and ms (0 to 120000)' }, 400);
        if (ms === 0) backendHolds.delete(body.path);
        else backendHolds.set(body.path, ms);
        log(`backend: ${body.path} ${ms === 0 ? 'answered at once again' : `answered ${ms} ms late`}`);
        return reply({ path: body.path, ms });
      }
      if (route === 'POST /publish-update') {
        published = true;
        log('published Ember Run 1.1 with its patch from 1.0');
        return reply({ published });
      }
      const fault = /^POST \/catalogue-fault\/([a-z0-9]+)$/.exec(route)?.[1];
      if (fault !== undefined) {
        if (fault !== 'none' && !Object.hasOwn(CATALOGUE_FAULTS, fault)) return reply({ error: `no catalogue fault ${fault}` }, 404);
        catalogueFault = fault;
        log(`catalogue: ${fault === 'none' ? 'answering again' : `fault ${fault}`}`);
        return reply({ catalogueFault });
      }
      const giftFault = /^POST \/gift-list-fault\/([a-z0-9]+)$/.exec(route)?.[1];
      if (giftFault !== undefined) {
        if (giftFault !== 'none' && !Object.hasOwn(GIFT_LIST_FAULTS, giftFault)) return reply({ error: `no gift-list fault ${giftFault}` }, 404);
        giftListFault = giftFault;
        log(`gift list: ${giftFault === 'none' ? 'answering again' : `fault ${giftFault}`}`);
        return reply({ giftListFault });
      }
      const exit = /^POST \/game-exit\/([a-z0-9]+)$/.exec(route)?.[1];
      if (exit !== undefined) {
        const code = exit === 'none' ? null : /^[0-9]{1,3}$/.test(exit) ? Number(exit) : NaN;
        if (code !== null && !(code >= 1 && code <= 255)) return reply({ error: `no exit code ${exit}` }, 404);
        games.setExitCode(code);
        gameExitCode = code;
        log(code === null ? 'games: running again' : `games: every start ends with exit code ${code}`);
        return reply({ gameExitCode });
      }
      const verdict = /^POST \/rehearsal-verdict\/([a-z]+)$/.exec(route)?.[1];
      if (verdict !== undefined) {
        if (verdict !== 'bad' && verdict !== 'good') return reply({ error: `no verdict ${verdict}` }, 404);
        bridge.setVerdictSpoiled(verdict === 'bad');
        log(`event bridge: the rehearsal verdict is ${verdict === 'bad' ? 'unreadable' : 'real'}`);
        return reply({ verdict });
      }
      const rate = /^POST \/live-rate\/([0-9.]+)$/.exec(route)?.[1];
      if (rate !== undefined) {
        const perSecond = Number(rate);
        if (!(perSecond >= 0 && perSecond <= 1000)) return reply({ error: `no rate ${rate}` }, 404);
        bridge.setEventRate(perSecond);
        log(`event bridge: ${perSecond} live event(s) a second`);
        return reply({ eventsPerSecond: perSecond });
      }
      if (route === 'GET /state') {
        return reply({ published, catalogueFault, giftListFault, gameExitCode, bridge: bridge.status(), bridgeRestarts: bridge.restarts(), desktopClients: bridge.desktopClients() });
      }
      if (route === 'GET /stream-tools') {
        const calls = (path) => bridge.fake.requests(path).map(({ method, body, at }) => ({ method, body, at }));
        return reply({ config: bridge.fake.config(), configRequests: calls('/overlay/config'), tests: calls('/overlay/test'), resets: calls('/overlay/reset') });
      }
      if (route === 'GET /downloads') return reply(downloads);
      if (route === 'GET /reports') return reply(reports);
      if (route === 'GET /requests') {
        const of = (service, log) => log.map(({ method, path, headers, body, at }) => ({
          service, method, path, origin: headers.origin ?? null, apiKey: headers['x-api-key'] ?? null, body, at,
        }));
        return reply([...of('backend', backend.log), ...of('gameHost', gameHost.log)].sort((a, b) => a.at - b.at));
      }
      return reply({ error: `no control route ${route}` }, 404);
    });
    const controlUrl = await listen(control, ports.control);
    started.push({ close: () => closeServer(control) });

    return {
      urls: {
        backend: backend.url, gameHost: gameHost.url, site: siteUrl, downloads: files.url,
        control: controlUrl, eventBridge: bridge.url, eventBridgeControl: bridge.controlUrl,
      },
      backend,
      gameHost,
      bridge,
      games,
      downloads,
      reports,
      published: () => published,
      async close() {
        for (const service of started.reverse()) await service.close();
        if (ownFolder) rmSync(ownFolder, { recursive: true, force: true });
      },
    };
  } catch (error) {
    for (const service of started.reverse()) await service.close();
    if (ownFolder) rmSync(ownFolder, { recursive: true, force: true });
    if (error.code === 'EADDRINUSE') {
      throw new Error(`${LOOPBACK}:${error.port} is taken: stop what listens there, then start the demo services again.`);
    }
    throw error;
  }
}
