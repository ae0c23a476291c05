// The demo services on free ports: what the launcher relies on from each.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateRawSync } from 'node:zlib';
import { BACKEND_PATHS } from '../../ui/e2e/support/fake-backend.mjs';
import { DEMO_CREATOR_KEY } from './creator.mjs';
import { GAME_IDS } from './games.mjs';
import { LAUNCHER_PAGE_ORIGIN, PORTS } from './ports.mjs';
import { startDemoServices } from './services.mjs';

const ANY_PORTS = Object.fromEntries(Object.keys(PORTS).map((name) => [name, 0]));
const LARGE_BYTES = 768 * 1024;
const RATE = 1024 * 1024; // bytes per second
let demo;

before(async () => {
  demo = await startDemoServices({
    ports: ANY_PORTS, largeBytes: LARGE_BYTES, rateBytesPerSecond: RATE, eventIntervalMs: 100, launcherVersion: '0.8.15',
  });
});
after(async () => { await demo?.close(); });

const post = (base, path, body, headers = {}) => fetch(`${base}${path}`, {
  method: 'POST', headers: { 'content-type': 'application/json', ...headers }, body: JSON.stringify(body),
});
const backend = async (path, body) => {
  const response = await post(demo.urls.backend, path, body);
  return { status: response.status, body: await response.json() };
};
const bytesOf = async (url, headers = {}) => {
  const response = await fetch(url, { headers });
  return { status: response.status, headers: response.headers, bytes: Buffer.from(await response.arrayBuffer()) };
};
const catalogue = async () => (await (await fetch(`${demo.urls.gameHost}/api/games`)).json()).games;

/** The entries of a ZIP as its central directory states them: name → { mode, data }. */
function readZip(zip) {
  const end = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  const count = zip.readUInt16LE(end + 10);
  let at = zip.readUInt32LE(end + 16);
  const entries = new Map();
  for (let i = 0; i < count; i += 1) {
    assert.equal(zip.readUInt32LE(at), 0x02014b50);
    const method = zip.readUInt16LE(at + 10);
    const compressed = zip.readUInt32LE(at + 20);
    const nameLength = zip.readUInt16LE(at + 28);
    const extraLength = zip.readUInt16LE(at + 30);
    const commentLength = zip.readUInt16LE(at + 32);
    const mode = zip.readUInt32LE(at + 38) >>> 16;
    const local = zip.readUInt32LE(at + 42);
    const name = zip.toString('utf8', at + 46, at + 46 + nameLength);
    const dataAt = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
    const raw = zip.subarray(dataAt, dataAt + compressed);
    entries.set(name, { mode, data: method === 8 ? inflateRawSync(raw) : raw });
    at += 46 + nameLength + extraLength + commentLength;
  }
  return entries;
}

describe('backend', () => {
  it('answers each sign-in as the demo promises', async () => {
    const cases = [
      { path: BACKEND_PATHS.sendOtp, body: { phone: '+9617012345' }, ok: true },
      { path: BACKEND_PATHS.sendOtp, body: { phone: '+961701' }, ok: false },
      { path: BACKEND_PATHS.verifyOtp, body: { phone: '+96170123456', code: '123456' }, ok: true },
      { path: BACKEND_PATHS.verifyOtp, body: { phone: '+96170123456', code: '654321' }, ok: false },
      { path: BACKEND_PATHS.signup, body: { email: 'new@demo.test', password: 'longenough', displayName: 'New' }, ok: true },
      { path: BACKEND_PATHS.signup, body: { email: 'new@demo.test', password: 'short' }, ok: false },
      { path: BACKEND_PATHS.signin, body: { email: 'any@where.test', password: '12345678' }, ok: true },
      { path: BACKEND_PATHS.signin, body: { email: 'not-an-address', password: '12345678' }, ok: false },
      { path: BACKEND_PATHS.session, body: { sessionToken: '' }, ok: false, status: 401 },
    ];
    for (const c of cases) {
      const { status, body } = await backend(c.path, c.body);
      assert.equal(body.success, c.ok, `${c.path} ${JSON.stringify(c.body)}`);
      if (!c.ok) {
        assert.ok(body.error, `${c.path}: a refusal carries its sentence`);
        assert.equal(status, c.status ?? 400);
      }
      if (c.ok && body.data?.sessionToken !== undefined) assert.match(body.data.sessionToken, /^demo-/);
    }
  });

  it('completes a browser pairing on the third poll', async () => {
    const { body: started } = await backend(BACKEND_PATHS.pair, { action: 'start' });
    assert.ok(started.data.code && started.data.pollToken && started.data.expiresIn > 0);
    const answers = [];
    for (let i = 0; i < 3; i += 1) answers.push((await backend(BACKEND_PATHS.pair, { action: 'collect', pollToken: started.data.pollToken })).body.data);
    assert.deepEqual(answers.slice(0, 2), [{ pending: true }, { pending: true }]);
    assert.equal(answers[2].pending, undefined);
    assert.equal(answers[2].kind, 'creator');
    assert.match(answers[2].sessionToken, /^demo-/);
  });

  it('hands out the LIVE key only once a TikTok account is linked, and forgets it on unlink', async () => {
    const { body: signedIn } = await backend(BACKEND_PATHS.verifyOtp, { phone: '+96170123456', code: '123456' });
    const sessionToken = signedIn.data.sessionToken;
    const liveKey = () => backend(BACKEND_PATHS.liveKey, { sessionToken });

    assert.equal((await liveKey()).body.code, 'need_tiktok');
    const linked = await backend(BACKEND_PATHS.setTiktok, { sessionToken, username: 'demo.streamer', unlink: false });
    assert.equal(linked.body.data.username, 'demo.streamer');
    assert.deepEqual((await liveKey()).body.data, { key: 'demo-live-key-demo.streamer', username: 'demo.streamer' });
    const session = await backend(BACKEND_PATHS.session, { sessionToken });
    assert.equal(session.body.data.tiktokUsername, 'demo.streamer');

    await backend(BACKEND_PATHS.setTiktok, { sessionToken, username: '', unlink: true });
    assert.equal((await liveKey()).body.code, 'need_tiktok');
    assert.equal((await backend(BACKEND_PATHS.session, { sessionToken })).body.data.tiktokUsername, null);
  });

  it('lets only the launcher page read its answers', async () => {
    const answer = async (origin) => (await post(demo.urls.backend, BACKEND_PATHS.sendOtp, { phone: '+96170123456' }, { origin }))
      .headers.get('access-control-allow-origin');
    assert.equal(await answer(LAUNCHER_PAGE_ORIGIN), LAUNCHER_PAGE_ORIGIN);
    assert.equal(await answer('https://elsewhere.example'), null);
  });
});

describe('game host', () => {
  it('offers three games whose packages match their size and SHA-256 and keep the execute bit', async () => {
    const games = await catalogue();
    assert.deepEqual(games.map((g) => g.id), [GAME_IDS.small, GAME_IDS.large, GAME_IDS.patched]);
    for (const game of games) {
      const { bytes } = await bytesOf(game.download.url);
      assert.equal(bytes.length, game.download.size, game.id);
      assert.equal(createHash('sha256').update(bytes).digest('hex'), game.download.sha256, game.id);
      const entries = readZip(bytes);
      assert.equal(entries.get(game.executable)?.mode, 0o100755, `${game.id}: ${game.executable} is executable`);
    }
    assert.ok(games[1].download.size > LARGE_BYTES, 'the large game carries its payload');
  });

  it('gives each game the LIVE fields its settings editor shows: events, effects, gifts with icons, chat words', async () => {
    const games = await catalogue();
    const live = (g) => ({ events: g.events, gifts: g.gifts.map((gift) => gift.giftName), words: (g.commands ?? []).map((c) => c.word) });
    assert.deepEqual(games.map(live), [
      { events: ['Gifts', 'Likes', 'Comments', 'Follows'], gifts: ['Rose', 'Heart', 'Star', 'Crown'], words: ['hint', 'skip'] },
      { events: ['Gifts', 'Likes', 'Shares'], gifts: ['Rose', 'Rocket', 'Star'], words: [] },
      { events: ['Gifts', 'Likes', 'Follows'], gifts: ['Rose', 'Heart', 'Star'], words: [] },
    ]);
    for (const gift of games.flatMap((g) => g.gifts)) {
      assert.ok(gift.icon.startsWith(`${demo.urls.gameHost}/media/gift.svg?`), gift.giftName);
      const picture = await fetch(gift.icon);
      assert.deepEqual([picture.status, picture.headers.get('content-type')], [200, 'image/svg+xml'], gift.giftName);
    }
    assert.deepEqual([games[0].supportsAutoplay, games[0].hasWins, games[0].resetRescue.giftName], [true, true, 'Heart']);
  });

  it("gives a game's page what it shows: screenshots that load, notes, a release date and a file list that matches the package", async () => {
    const [small, large] = await catalogue();
    assert.equal(small.screenshots.length, 3);
    for (const address of [...small.screenshots, ...large.screenshots]) {
      const { status, headers } = await bytesOf(address);
      assert.deepEqual([status, headers.get('content-type')], [200, 'image/svg+xml'], address);
    }
    assert.deepEqual([small.releaseDate, small.patchNotes[0].version, large.playStyle], ['2025-03-14', '1.0', 'automatic']);
    const list = await bytesOf(small.files.url);
    assert.equal(createHash('sha256').update(list.bytes).digest('hex'), small.files.sha256);
    const entries = readZip((await bytesOf(small.download.url)).bytes);
    const listed = JSON.parse(list.bytes.toString('utf8')).files;
    assert.equal(listed.length, small.files.count);
    for (const { path, sha256 } of listed) assert.equal(createHash('sha256').update(entries.get(path).data).digest('hex'), sha256, path);
  });

  it('serves TikTok\'s gift list to the launcher\'s page: forty gifts in every price band, each picture drawn', async () => {
    const response = await fetch(`${demo.urls.gameHost}/api/tiktok-gifts.json`, { headers: { origin: LAUNCHER_PAGE_ORIGIN } });
    assert.equal(response.headers.get('access-control-allow-origin'), LAUNCHER_PAGE_ORIGIN);
    const { gifts } = await response.json();
    assert.equal(gifts.length, 40);
    const bands = [[1, 99], [100, 999], [1000, 9999], [10000, Infinity]].map(([low, high]) => gifts.filter((g) => g.coins >= low && g.coins <= high).length);
    assert.deepEqual(bands, [10, 11, 9, 10]);
    assert.ok(gifts.some((g) => g.name === 'Rose' && g.coins === 1));
    for (const gift of gifts) {
      const picture = await fetch(gift.icon);
      assert.deepEqual([picture.status, picture.headers.get('content-type')], [200, 'image/svg+xml'], gift.name);
    }
  });

  it('runs a game until it is stopped', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'demo-game-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const [small] = await catalogue();
    const entries = readZip((await bytesOf(small.download.url)).bytes);
    const program = join(folder, small.executable);
    writeFileSync(program, entries.get(small.executable).data, { mode: 0o755 });

    const game = spawn(program, { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    await new Promise((resolve) => game.stdout.on('data', (chunk) => { output += chunk; if (output.includes('running')) resolve(); }));
    const exited = new Promise((resolve) => game.on('exit', (code) => resolve(code)));
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(game.exitCode, null, 'still running before it is stopped');
    game.kill('SIGTERM');
    assert.equal(await exited, 0);
    assert.match(output, /Pocket Quiz 1\.0 is running[\s\S]*stopped/);
  });

  it('ends every start of a game at once with the exit code it is told, and runs them again when told none', async (t) => {
    const folder = mkdtempSync(join(tmpdir(), 'demo-game-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const [small] = await catalogue();
    const program = join(folder, small.executable);
    writeFileSync(program, readZip((await bytesOf(small.download.url)).bytes).get(small.executable).data, { mode: 0o755 });
    const run = () => new Promise((resolve) => {
      const game = spawn(program, { stdio: ['ignore', 'pipe', 'pipe'] });
      let output = '';
      game.stdout.on('data', (chunk) => { output += chunk; if (output.includes('running')) game.kill('SIGTERM'); });
      game.stderr.on('data', (chunk) => { output += chunk; });
      game.on('exit', (code) => resolve({ code, output }));
    });
    const exitWith = async (code) => (await post(demo.urls.control, `/game-exit/${code}`, {})).json();
    try {
      assert.deepEqual(await exitWith(3), { gameExitCode: 3 });
      assert.equal((await (await fetch(`${demo.urls.control}/state`)).json()).gameExitCode, 3);
      const failed = await run();
      assert.equal(failed.code, 3);
      assert.match(failed.output, /Pocket Quiz 1\.0 failed to start; exit code 3\./);
      for (const wrong of ['0', '256', 'x']) assert.equal((await post(demo.urls.control, `/game-exit/${wrong}`, {})).status, 404, wrong);
    } finally {
      assert.deepEqual(await exitWith('none'), { gameExitCode: null });
    }
    const again = await run();
    assert.equal(again.code, 0);
    assert.match(again.output, /is running[\s\S]*stopped/);
  });

  it('publishes the patch release: 1.1 with a patch from 1.0 that turns 1.0 into 1.1', async () => {
    const before = (await catalogue()).find((g) => g.id === GAME_IDS.patched);
    assert.equal(before.version, '1.0');
    assert.equal(before.patch, undefined);
    await fetch(`${demo.urls.control}/publish-update`, { method: 'POST' });
    const after = (await catalogue()).find((g) => g.id === GAME_IDS.patched);
    assert.equal(after.version, '1.1');
    assert.equal(after.patch.fromVersion, '1.0');

    const patch = (await bytesOf(after.patch.url)).bytes;
    assert.equal(patch.length, after.patch.size);
    assert.equal(createHash('sha256').update(patch).digest('hex'), after.patch.sha256);
    const patched = new Map([...readZip((await bytesOf(before.download.url)).bytes), ...readZip(patch)]);
    const full = readZip((await bytesOf(after.download.url)).bytes);
    assert.deepEqual([...patched.keys()].sort(), [...full.keys()].sort());
    for (const [name, entry] of full) assert.ok(entry.data.equals(patched.get(name).data), name);
    assert.ok(patch.length < after.download.size || after.download.size < 4096, 'a patch, not the whole package');
    assert.ok(demo.downloads.some((d) => d.file === 'ember-run-1.0-to-1.1.patch.zip'), 'the log names the patch fetched');
  });

  it('fails its catalogue on demand (500, HTML, a dropped connection, no answer) and answers again when told', async () => {
    const fault = async (name) => (await post(demo.urls.control, `/catalogue-fault/${name}`, {})).json();
    const attempt = async () => {
      try {
        const response = await fetch(`${demo.urls.gameHost}/api/games`, { signal: AbortSignal.timeout(1_500) });
        return `${response.status} ${(response.headers.get('content-type') ?? '').split(';')[0]}`;
      } catch (failure) {
        return failure.name === 'TimeoutError' ? 'no answer' : 'network failure';
      }
    };
    try {
      const seen = {};
      for (const name of ['500', 'html', 'drop', 'hang']) {
        assert.deepEqual(await fault(name), { catalogueFault: name });
        seen[name] = await attempt();
      }
      assert.deepEqual(seen, { 500: '500 application/json', html: '200 text/html', drop: 'network failure', hang: 'no answer' });
      assert.equal((await (await fetch(`${demo.urls.control}/state`)).json()).catalogueFault, 'hang');
      assert.equal((await post(demo.urls.control, '/catalogue-fault/teapot', {})).status, 404);
    } finally {
      await fault('none');
    }
    assert.equal((await catalogue()).length, 3);
  });

  it('fails its gift list on demand (500, HTML, an empty list, a dropped connection, no answer) and answers again when told', async () => {
    const fault = async (name) => (await post(demo.urls.control, `/gift-list-fault/${name}`, {})).json();
    const attempt = async () => {
      try {
        const response = await fetch(`${demo.urls.gameHost}/api/tiktok-gifts.json`, { signal: AbortSignal.timeout(1_500) });
        const type = (response.headers.get('content-type') ?? '').split(';')[0];
        return type === 'application/json' ? `${response.status} ${(await response.json()).gifts?.length ?? 'no'} gifts` : `${response.status} ${type}`;
      } catch (failure) {
        return failure.name === 'TimeoutError' ? 'no answer' : 'network failure';
      }
    };
    try {
      const seen = {};
      for (const name of ['500', 'html', 'empty', 'drop', 'hang']) {
        assert.deepEqual(await fault(name), { giftListFault: name });
        seen[name] = await attempt();
      }
      assert.deepEqual(seen, { 500: '500 no gifts', html: '200 text/html', empty: '200 0 gifts', drop: 'network failure', hang: 'no answer' });
      assert.equal((await (await fetch(`${demo.urls.control}/state`)).json()).giftListFault, 'hang');
      assert.equal((await (await fetch(`${demo.urls.gameHost}/api/games`)).json()).games.length, 3, 'the catalogue still answers');
      assert.equal((await post(demo.urls.control, '/gift-list-fault/teapot', {})).status, 404);
    } finally {
      await fault('none');
    }
    assert.equal(await attempt(), '200 40 gifts');
  });

  it('names the running version in the release feed and keeps problem reports', async () => {
    const feed = await (await fetch(`${demo.urls.gameHost}/api/launcher/latest.json?v=0.8.15`)).json();
    assert.equal(feed.version, '0.8.15');
    const sent = await post(demo.urls.gameHost, '/admin/ingest.php', { message: 'the demo works' });
    assert.deepEqual(await sent.json(), { ok: true });
    assert.deepEqual(demo.reports.at(-1), { message: 'the demo works' });
    assert.match(await (await fetch(`${demo.urls.gameHost}/link?code=ZLX-4801`)).text(), /ZLX-4801/);
    const requests = await (await fetch(`${demo.urls.control}/requests`)).json();
    assert.ok(requests.some((r) => r.service === 'gameHost' && r.method === 'POST' && r.path === '/admin/ingest.php'), 'the control address lists the calls');
  });
});

describe('downloads', () => {
  it('answers byte ranges as a download host would', async () => {
    const [small] = await catalogue();
    const whole = (await bytesOf(small.download.url)).bytes;
    const size = whole.length;
    const cases = [
      { range: 'bytes=0-9', status: 206, body: whole.subarray(0, 10), contentRange: `bytes 0-9/${size}` },
      { range: `bytes=10-`, status: 206, body: whole.subarray(10), contentRange: `bytes 10-${size - 1}/${size}` },
      { range: 'bytes=-5', status: 206, body: whole.subarray(size - 5), contentRange: `bytes ${size - 5}-${size - 1}/${size}` },
      { range: `bytes=${size}-`, status: 416, body: Buffer.alloc(0), contentRange: `bytes */${size}` },
      { range: 'lines=1-2', status: 200, body: whole, contentRange: null },
    ];
    for (const c of cases) {
      const answer = await bytesOf(small.download.url, { range: c.range });
      assert.equal(answer.status, c.status, c.range);
      assert.equal(answer.headers.get('content-range'), c.contentRange, c.range);
      assert.ok(answer.bytes.equals(c.body), c.range);
    }
  });

  it('sends the large package at its rate limit, shared by parallel connections', async () => {
    const large = (await catalogue()).find((g) => g.id === GAME_IDS.large);
    const half = Math.floor(large.download.size / 2);
    const startedAt = Date.now();
    const parts = await Promise.all([
      bytesOf(large.download.url, { range: `bytes=0-${half - 1}` }),
      bytesOf(large.download.url, { range: `bytes=${half}-` }),
    ]);
    const seconds = (Date.now() - startedAt) / 1000;
    assert.equal(parts[0].bytes.length + parts[1].bytes.length, large.download.size);
    assert.ok(seconds >= (large.download.size / RATE) * 0.8, `two connections took ${seconds}s`);
  });
});

describe('event bridge', () => {
  it('reports a connected TikTok room and streams a gift, a like and a follow that its count follows', async () => {
    const { token } = await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json();
    const stream = await fetch(`${demo.urls.eventBridge}/overlay/stream?from=launcher&token=${token}`);
    const reader = stream.body.getReader();
    let text = '';
    const kinds = [];
    while (kinds.length < 3) {
      const { value } = await reader.read();
      text += Buffer.from(value).toString('utf8');
      const messages = text.split('\n\n');
      text = messages.pop();
      for (const message of messages) if (message.startsWith('data: ')) kinds.push(JSON.parse(message.slice(6)).alert.kind);
    }
    await reader.cancel();

    assert.deepEqual(new Set(kinds), new Set(['gift', 'like', 'follow']));
    const status = await (await fetch(`${demo.urls.eventBridge}/status`)).json();
    assert.notEqual(status.providerId, 'simulator');
    assert.equal(status.provider.state, 'connected');
    assert.ok(status.provider.roomId && status.provider.roomId !== 'dev-room');
    assert.ok(status.pipeline.received >= 3);
    assert.ok(status.provider.lastEventAt > 0);
  });

  it('sends its live events at the pace POST /live-rate sets, none at 0', async () => {
    const received = async () => (await (await fetch(`${demo.urls.eventBridge}/status`)).json()).pipeline.received;
    const rate = (perSecond) => fetch(`${demo.urls.control}/live-rate/${perSecond}`, { method: 'POST' });
    const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    try {
      assert.deepEqual(await (await rate(0)).json(), { eventsPerSecond: 0 });
      const still = await received();
      await settle(350);
      assert.equal(await received(), still);

      assert.equal((await rate(200)).status, 200);
      while (await received() < still + 20) await settle(20);
      assert.equal((await rate(-1)).status, 404);
      assert.equal((await rate(5000)).status, 404);
    } finally {
      await rate(10);
    }
  });

  it('sends a rehearsal verdict the page cannot read while POST /rehearsal-verdict/bad holds, the real one after /good', async () => {
    const { token } = await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json();
    const state = async () => (await fetch(`${demo.urls.eventBridge}/overlay/rehearsal`, { headers: { 'x-zolvex-overlay-token': token } })).json();
    const verdict = (which) => fetch(`${demo.urls.control}/rehearsal-verdict/${which}`, { method: 'POST' });
    try {
      assert.deepEqual(await (await verdict('bad')).json(), { verdict: 'bad' });
      assert.deepEqual((await state()).verdict.neverFired, { a: 1 });
      assert.equal((await verdict('odd')).status, 404);
    } finally {
      assert.equal((await verdict('good')).status, 200);
    }
    assert.ok(!((await state()).verdict?.neverFired?.a), 'the real verdict again');
  });

  it('gives the stream tools a stored configuration, counters that follow the room, test events on the stream, a reset and a network address while open to it', async () => {
    const { token } = await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json();
    const at = (path) => `${demo.urls.eventBridge}${path}?token=${token}`;
    const { config, sceneUrl } = await (await fetch(at('/overlay/config'))).json();
    assert.equal(config.token, token);
    assert.deepEqual(config.scenes[0].widgets.map((w) => w.kind), ['alerts', 'goal', 'leaderboard', 'stage']);
    assert.ok(config.actions.length >= 2);
    assert.match(sceneUrl, /\/overlay\/scene\?token=/);
    assert.equal((await fetch(`${demo.urls.eventBridge}/overlay/state?token=wrong`)).status, 401);

    const stream = await fetch(at('/overlay/stream') + '&from=launcher');
    const reader = stream.body.getReader();
    const test = await fetch(at('/overlay/test'), { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ kind: 'gift', giftName: 'Lion', diamonds: 5000 }) });
    assert.equal(test.status, 200);
    let text = '';
    while (!text.includes('Lion')) text += Buffer.from((await reader.read()).value).toString('utf8');
    await reader.cancel();
    const state = await (await fetch(at('/overlay/state'))).json();
    assert.equal(state.clients, 1);
    assert.ok(state.totals.gift_diamonds >= 5000);
    assert.equal((await fetch(at('/overlay/reset'), { method: 'POST' })).status, 200);
    assert.equal((await (await fetch(at('/overlay/state'))).json()).totals.gift_diamonds < 5000, true);

    assert.deepEqual(await (await fetch(at('/overlay/network'))).json(), { lanAccess: false, urls: [] });
    const put = (record) => fetch(at('/overlay/config'), { method: 'PUT', headers: { 'content-type': 'application/json' }, body: JSON.stringify(record) });
    const opened = await (await put({ ...config, lanAccess: true })).json();
    assert.equal(opened.network.lanAccess, true);
    assert.match(opened.network.urls[0], new RegExp(`^http://192\\.168\\.1\\.42:\\d+/overlay/scene\\?token=${token}$`));
    assert.deepEqual((await (await fetch(at('/overlay/network'))).json()).urls, opened.network.urls);
    assert.deepEqual((await (await put({ ...config, lanAccess: false })).json()).network, { lanAccess: false, urls: [] });
  });

  it('gives the voice screens voices per engine, a test sound, a reading queue that skip, block and clear act on, and a replay', async () => {
    const { token } = await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json();
    const at = (path) => `${demo.urls.eventBridge}${path}${path.includes('?') ? '&' : '?'}token=${token}`;
    const send = (path, body) => fetch(at(path), { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body ?? {}) });
    const voices = async (engine) => (await (await fetch(at(`/overlay/voices?engine=${engine}`))).json()).voices.map((v) => v.label);
    assert.ok((await voices('edge')).includes('Hamed'));
    assert.deepEqual(await voices('azure'), ['Fatima', 'Guy']);
    const { speakUrl } = await (await send('/overlay/test', { kind: 'tts', text: 'Zolvex Kelvara is working.', voice: 'ar-SA-HamedNeural' })).json();
    const sound = await fetch(speakUrl);
    assert.equal(sound.headers.get('content-type'), 'audio/wav');
    assert.equal(Buffer.from(await sound.arrayBuffer()).toString('latin1', 0, 4), 'RIFF');

    const { config } = await (await fetch(at('/overlay/config'))).json();
    const state = async () => (await fetch(at('/overlay/tts/state'))).json();
    assert.deepEqual(await state(), { current: null, queued: 0 });
    await fetch(at('/overlay/config'), { method: 'PUT', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ ...config, tts: { enabled: true } }) });
    await send('/overlay/tts/skip');
    const reading = (await state()).current;
    assert.match(reading.text, /^demo_fan_/);
    await send('/overlay/tts/block', { userId: reading.userId });
    assert.notEqual((await state()).current.userId, reading.userId);
    assert.deepEqual((await (await fetch(at('/overlay/config'))).json()).config.tts.blockedUserIds, [reading.userId]);
    await send('/overlay/tts/clear');
    assert.equal((await state()).queued, 0);
    assert.equal((await send('/overlay/alerts/replay')).status, 200);
    await fetch(at('/overlay/config'), { method: 'PUT', headers: { 'content-type': 'application/json' }, body: JSON.stringify(config) });
  });

  it('sends key actions on its desktop feed on demand, at the asked rate, and tells when it wrote each', async () => {
    const { token } = await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json();
    const stream = await fetch(`${demo.urls.eventBridge}/overlay/desktop?token=${token}`);
    const reader = stream.body.getReader();
    await reader.read(); // the stream's opening comment
    const asked = await post(demo.urls.control, '/desktop-keys', {
      messages: [{ combo: ['a'] }, { combo: ['ctrl', 'b'], targetProcess: 'emberrun' }], count: 4, perSecond: 40,
    });
    assert.deepEqual(await asked.json(), { queued: 4 });
    let text = '';
    const messages = [];
    while (messages.length < 4) {
      const { value } = await reader.read();
      text += Buffer.from(value).toString('utf8');
      const parts = text.split('\n\n');
      text = parts.pop();
      for (const part of parts) if (part.startsWith('data: ')) messages.push(JSON.parse(part.slice(6)));
    }
    await reader.cancel();

    assert.deepEqual(messages.map((m) => m.combo), [['a'], ['ctrl', 'b'], ['a'], ['ctrl', 'b']]);
    assert.deepEqual(messages[0], {
      type: 'keys', combo: ['a'], holdMs: 40, repeat: 1, gapMs: 60, targetProcess: null, ruleId: 'demo-rule', ruleName: 'Demo key action',
    });
    assert.equal(messages[1].targetProcess, 'emberrun');
    const { sent, pending } = await (await fetch(`${demo.urls.control}/desktop-keys`)).json();
    assert.equal(pending, 0);
    assert.deepEqual(sent.map((entry) => [entry.seq, entry.delivered]), [[0, 1], [1, 1], [2, 1], [3, 1]]);
    // Planned 25 ms apart, and none written before its time (a timer may round by a millisecond).
    const ms = (ns) => Number(BigInt(ns)) / 1e6;
    assert.deepEqual(sent.map((entry) => Math.round(ms(entry.plannedNs) - ms(sent[0].plannedNs))), [0, 25, 50, 75]);
    for (const entry of sent) assert.ok(ms(entry.writtenNs) >= ms(entry.plannedNs) - 2, `message ${entry.seq} written early`);
    const refused = await fetch(`${demo.urls.control}/desktop-keys`, { method: 'POST', body: 'combo=a' });
    assert.equal(refused.status, 400);
    await post(demo.urls.control, '/desktop-keys/clear', {});
    assert.deepEqual((await (await fetch(`${demo.urls.control}/desktop-keys`)).json()).sent, []);
  });

  it('closes its listener on POST /shutdown and listens again about a second later', async () => {
    const answer = await fetch(`${demo.urls.eventBridge}/shutdown`, { method: 'POST' });
    assert.equal(answer.status, 200);
    await new Promise((resolve) => setTimeout(resolve, 300));
    await assert.rejects(fetch(`${demo.urls.eventBridge}/status`), 'refused while restarting');
    const until = Date.now() + 3000;
    let back = false;
    while (!back && Date.now() < until) {
      back = await fetch(`${demo.urls.eventBridge}/status`).then((r) => r.ok, () => false);
      if (!back) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(back, 'answers again');
  });

  it('restarts with a new token on POST /bridge-restart/new-token: the old token gets 401, its desktop feed ends, a new handshake works', async () => {
    const handshake = async () => (await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json()).token;
    const old = await handshake();
    const feed = await fetch(`${demo.urls.eventBridge}/overlay/desktop?token=${old}`);
    const reader = feed.body.getReader();
    await reader.read(); // the stream's opening comment
    const before = (await (await fetch(`${demo.urls.control}/state`)).json()).bridgeRestarts;
    const answer = await post(demo.urls.control, '/bridge-restart/new-token', {});
    assert.equal(answer.status, 200);
    assert.equal((await answer.json()).bridgeRestarts, before + 1);
    const ended = await reader.read().then(({ done }) => done, () => true);
    assert.ok(ended, 'the old desktop feed has ended');
    const refused = await fetch(`${demo.urls.eventBridge}/overlay/config?token=${old}`);
    assert.equal(refused.status, 401);
    const fresh = await handshake();
    assert.notEqual(fresh, old);
    assert.equal((await fetch(`${demo.urls.eventBridge}/overlay/config?token=${fresh}`)).status, 200);
  });

  it('holds the answers of one backend path on POST /backend-hold {path, ms}, and answers at once again after ms 0', async () => {
    const path = '/api/launcher/creator-key.php';
    const timed = async () => {
      const started = Date.now();
      const answer = await post(demo.urls.backend, path, { sessionToken: '' });
      return { status: answer.status, ms: Date.now() - started };
    };
    assert.equal((await post(demo.urls.control, '/backend-hold', { path, ms: -1 })).status, 400);
    assert.equal((await post(demo.urls.control, '/backend-hold', { ms: 500 })).status, 400);
    assert.equal((await post(demo.urls.control, '/backend-hold', { path, ms: 700 })).status, 200);
    const held = await timed();
    assert.equal(held.status, 401, 'the route\'s own answer, only later');
    assert.ok(held.ms >= 650, `answered after ${held.ms} ms`);
    await post(demo.urls.control, '/backend-hold', { path, ms: 0 });
    assert.ok((await timed()).ms < 500);
  });
});

describe('start-up', () => {
  it('refuses to start when a port is taken, naming it', async () => {
    const holder = createServer();
    await new Promise((resolve) => holder.listen(0, '127.0.0.1', resolve));
    const taken = holder.address().port;
    try {
      await assert.rejects(
        startDemoServices({ ports: { ...ANY_PORTS, control: taken }, largeBytes: 1024, launcherVersion: '0.8.15' }),
        new RegExp(`127\\.0\\.0\\.1:${taken} is taken`),
      );
    } finally {
      await new Promise((resolve) => holder.close(resolve));
    }
  });
});

describe('the creator backend', () => {
  const creator = async (method, path, body, key = DEMO_CREATOR_KEY) => {
    const response = await fetch(`${demo.urls.backend}/api${path}`, {
      method,
      headers: { 'x-api-key': key, ...(body === undefined ? {} : { 'content-type': 'application/json' }) },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    return { status: response.status, body: await response.json() };
  };

  it('gives the launcher its key for a session and refuses a call without it', async () => {
    const answer = await backend('/api/launcher/creator-key.php', { sessionToken: 'demo-phone-session-1' });
    assert.deepEqual(answer, { status: 200, body: { success: true, data: { key: DEMO_CREATOR_KEY } } });
    assert.equal((await backend('/api/launcher/creator-key.php', { sessionToken: '' })).status, 401);
    assert.equal((await creator('GET', '/creators/stats.php', undefined, 'wrong')).status, 401);
    // The control address names the key each call carried, so a journey sees whose key went out.
    const stats = (await (await fetch(`${demo.urls.control}/requests`)).json()).filter((r) => r.path === '/api/creators/stats.php');
    assert.equal(stats.at(-1).apiKey, 'wrong');
    const keyRequest = (await (await fetch(`${demo.urls.control}/requests`)).json()).find((r) => r.path === '/api/launcher/creator-key.php');
    assert.equal(keyRequest.apiKey, null);
  });

  it('answers every route the dashboard reads, with the members its panes show', async () => {
    const stats = (await creator('GET', '/creators/stats.php')).body.data;
    assert.equal(stats.displayName, 'Demo Creator');
    assert.equal((await creator('POST', '/points/sync.php')).status, 200);
    const balance = (await creator('GET', '/points/balance.php')).body.data;
    assert.ok(balance.points > 0 && balance.coins_history.length > 0 && balance.monthly.length > balance.coins_history.length);
    const events = (await creator('GET', '/events/current.php?lang=ar')).body.events;
    assert.ok(events.length >= 2 && events[0].bannerUrl.startsWith(demo.urls.backend));
    const banner = await fetch(events[0].bannerUrl);
    assert.equal(banner.headers.get('content-type'), 'image/svg+xml');
    assert.ok((await creator('GET', '/campaigns/index.php')).body.data.campaigns.length >= 3);
    assert.ok((await creator('GET', '/points/catalog.php?lang=en')).body.data.length >= 3);
    assert.ok((await creator('GET', '/points/history.php')).body.data.length >= 3);
  });

  it('answers the news, appeals, referrals, promote and assistant routes, and keeps what they change', async () => {
    const news = (await creator('GET', '/announcements/index.php?lang=en')).body.data;
    const popup = news.find((item) => item.popup && !item.seen);
    assert.ok(popup && news.some((item) => item.mediaType === 'video'));
    await creator('POST', '/announcements/seen.php', { announcement_id: popup.id });
    assert.equal((await creator('GET', '/announcements/index.php')).body.data.find((item) => item.id === popup.id).seen, true);
    assert.ok((await creator('GET', '/notifications/list.php?limit=30')).body.data.unread > 0);
    await creator('POST', '/notifications/mark.php', { all: true });
    assert.equal((await creator('GET', '/notifications/list.php')).body.data.unread, 0);

    const appeals = (await creator('GET', '/appeals/index.php')).body;
    assert.deepEqual(new Set(appeals.penalties.map((p) => p.bucket)), new Set(['agency', 'age', 'appeal', 'guideline']));
    const ticket = appeals.data.find((entry) => entry.status === 'under_review');
    await creator('POST', '/appeals/index.php', { action: 'reply', appeal_id: ticket.id, message: 'Any news?' });
    await creator('POST', '/appeals/index.php', { action: 'submit', category: 'live_ban', description: 'My LIVE stopped for no reason at all.', punish_record_id: 301 });
    const after = (await creator('GET', '/appeals/index.php')).body;
    assert.equal(after.data.find((entry) => entry.id === ticket.id).messages.at(-1).message, 'Any news?');
    assert.ok(after.penalties.find((p) => p.id === 301).appealId);

    assert.equal((await creator('POST', '/referrals/submit.php', { username: 'some.user' })).body.data.username, 'some.user');
    assert.equal((await creator('POST', '/referrals/submit.php', { username: 'some.user' })).body.error, 'duplicate');
    assert.equal((await creator('GET', '/referrals/list.php')).body.data.items[0].username, 'some.user');

    const request = { action: 'request', scheduled_date: '2099-01-20', scheduled_time_from: '20:00', scheduled_time_to: '21:00',
      timezone: 'UTC', idempotency_key: 'launcher-match-209901202000-demo' };
    assert.equal((await creator('POST', '/matches/index.php', request)).body.replayed, false);
    assert.equal((await creator('POST', '/matches/index.php', request)).body.replayed, true);
    assert.equal((await creator('POST', '/matches/index.php', { ...request, idempotency_key: 'other' })).body.error, 'match_day_limit');
    const mine = (await creator('GET', '/matches/index.php')).body.data.find((m) => m.scheduledDate === '2099-01-20');
    assert.equal((await creator('POST', '/matches/index.php', { action: 'cancel', match_id: mine.id })).status, 200);

    const page = (await creator('GET', '/links/me.php?lang=en')).body;
    assert.ok(page.eligible && page.platforms.some((p) => p.auto));
    const saved = (await creator('POST', '/links/save.php', { lang: 'en', links: [] })).body;
    assert.deepEqual(saved.links.map((link) => link.platform), ['tiktok']);
    assert.equal((await creator('POST', '/links/save.php', { lang: 'en', links: [{ platform: 'youtube', account: 'a b' }] })).body.error, 'invalid_account');

    assert.equal((await creator('GET', '/ai_assistant.php?peek=1')).body.last.role, 'assistant');
    assert.ok((await creator('GET', '/ai_assistant.php?nudge=1&lang=en')).body.nudge.length > 0);
    const reply = (await creator('POST', '/ai_assistant.php', { message: 'How far am I from level 3?', history: [], lang: 'en' })).body.reply;
    assert.match(reply, /\[\[ACTIONS\]\]\["redeem"/);
    assert.equal((await creator('GET', '/ai_assistant.php')).body.messages.at(-1).content, reply);
  });

  it('spends points once per idempotency key, refuses what the balance cannot pay and records an application', async () => {
    const before = (await creator('GET', '/points/balance.php')).body.data.points;
    const body = { item_id: '101', item_title: 'Profile boost (24 h)', coins_cost: 500, idempotency_key: 'launcher-101-demo' };
    const first = await creator('POST', '/points/redeem.php', body);
    assert.equal(first.body.replayed, false);
    const again = await creator('POST', '/points/redeem.php', body);
    assert.equal(again.body.replayed, true);
    assert.equal((await creator('GET', '/points/balance.php')).body.data.points, before - 500);
    assert.equal((await creator('GET', '/points/history.php')).body.data[0].zp, -500);
    const tooDear = await creator('POST', '/points/redeem.php', { ...body, item_id: '104', idempotency_key: 'launcher-104-demo' });
    assert.equal(tooDear.status, 400);
    assert.equal(tooDear.body.error, 'not_enough_points');

    assert.equal((await creator('GET', '/applications/status.php')).body.data, null);
    assert.equal((await creator('POST', '/signup/apply.php', { phone: '+966500000000', tiktok_username: 'newface' })).status, 200);
    assert.equal((await creator('GET', '/applications/status.php')).body.data.stage, 1);
  });
});

describe('the event bridge\'s media library', () => {
  it('lists twelve sounds that play, adds one as "<label>.mp3" with its bytes, uploads, and deletes', async () => {
    const { token } = await (await fetch(`${demo.urls.eventBridge}/overlay/handshake`)).json();
    const at = (path, query = '') => `${demo.urls.eventBridge}${path}?token=${token}${query}`;
    const { sounds } = await (await fetch(at('/overlay/sounds'))).json();
    assert.equal(sounds.length, 12);
    assert.deepEqual(sounds.find((s) => s.id === 'levelup').label, 'Level up');
    const chime = await bytesOf(at('/overlay/sounds/chime'));
    assert.deepEqual([chime.status, chime.headers.get('content-type'), chime.bytes.subarray(0, 4).toString()], [200, 'audio/wav', 'RIFF']);
    assert.equal((await fetch(`${demo.urls.eventBridge}/overlay/sounds/chime?token=wrong`)).status, 401);

    const start = (await (await fetch(at('/overlay/config'))).json()).config;
    const own = start.media.find((item) => item.id === start.scenes[0].widgets[0].settings.soundId);
    assert.equal(own.kind, 'audio');
    assert.equal((await bytesOf(at(`/overlay/media/${own.id}`))).bytes.subarray(0, 4).toString(), 'RIFF');

    assert.equal((await fetch(at('/overlay/sounds/chime/add'), { method: 'POST' })).status, 200);
    const added = (await (await fetch(at('/overlay/config'))).json()).config.media.find((item) => item.name === 'Chime.mp3');
    assert.deepEqual((await bytesOf(at(`/overlay/media/${added.id}`))).bytes, chime.bytes);

    const upload = await fetch(at('/overlay/media', '&name=face.png&kind=image'), { method: 'POST', headers: { 'content-type': 'image/png' }, body: Buffer.alloc(2048, 7) });
    const { item } = await upload.json();
    assert.deepEqual([item.kind, item.sizeBytes], ['image', 2048]);
    assert.equal((await fetch(at(`/overlay/media/${added.id}`), { method: 'DELETE' })).status, 200);
    const names = (await (await fetch(at('/overlay/config'))).json()).config.media.map((m) => m.name);
    assert.ok(names.includes('face.png') && !names.includes('Chime.mp3'), names.join());
  });
});
