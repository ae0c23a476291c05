// CTest timeout: 120
// The event-bridge client against the fake event bridge on its fixed port 21211.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { UPLOAD_LIMIT } from './support/event-bridge-routes/media.mjs';
import { startWorld } from './support/world.mjs';

let world;
let bridge;
before(async () => {
  world = await startWorld({ eventBridge: true });
  bridge = world.eventBridge;
});
after(async () => {
  await world?.close();
});

describe('the event-bridge client', () => {
  it('shakes hands, shows pushed messages, makes a new handshake after a token rotation and passes the header preflight', async () => {
    const s = await world.harness('StreamToolsBridge');
    const outcome = s.page.getByTestId('outcome');
    const feed = s.page.getByTestId('feed').locator('li');
    try {
      await s.page.getByRole('button', { name: 'Handshake' }).click();
      await outcome.filter({ hasText: 'handshake: port 21211' }).waitFor();
      await bridge.waitForClients('stream');
      await s.page.getByText('feed connected').waitFor();
      const [feedRequest] = bridge.requests('/overlay/stream');
      assert.deepEqual(feedRequest.query, { from: 'launcher', token: bridge.token() });

      bridge.push('stream', { type: 'chat', line: { user: { name: 'Sam' }, text: '<b>hello</b>' } });
      bridge.push('stream', { type: 'alert', alert: { kind: 'raid', text: 'Layla sent Rose x3', user: { name: 'Layla' } } });
      bridge.push('stream', 'not json');
      bridge.push('stream', { type: 'action', action: { ruleId: 'a_1', ruleName: 'Thank you' } });
      await feed.nth(2).waitFor();
      assert.deepEqual(await feed.allInnerTexts(), ['action: Thank you', 'gift: Layla sent Rose x3 — Layla', 'chat: Sam — <b>hello</b>']);
      assert.equal(await s.page.getByTestId('feed').locator('b').count(), 0);

      await s.page.getByRole('button', { name: 'Load state' }).click();
      await outcome.filter({ hasText: 'state: 1 overlay' }).waitFor();

      // A new run of the bridge with a new token: the refused call makes a new handshake and
      // is sent again with the new token, and the window goes on signed in.
      bridge.rotateToken();
      const statesBefore = bridge.requests('/overlay/state').length;
      await s.page.getByRole('button', { name: 'Load state' }).click();
      await bridge.waitFor('/overlay/state', statesBefore + 2);
      assert.deepEqual(bridge.requests('/overlay/state').slice(-2).map((r) => r.query.token), ['fake-bridge-token-1', bridge.token()]);
      await outcome.filter({ hasText: 'state: 1 overlay' }).waitFor();
      assert.equal(await s.page.getByText('This window is no longer signed in to Zolvex LIVE.').count(), 0);
      await s.page.getByRole('button', { name: 'Handshake' }).click();
      await outcome.filter({ hasText: 'handshake: port 21211' }).waitFor();
      await s.page.getByRole('button', { name: 'Load state' }).click();
      await outcome.filter({ hasText: 'state: 1 overlay' }).waitFor();

      await s.page.getByRole('button', { name: 'Reliability' }).click();
      await outcome.filter({ hasText: 'reliability: connected' }).waitFor();
      // The network guard's interception answers the browser's preflight itself, so the
      // fake's own preflight answer is checked from here in the last test; the browser
      // still checks the CORS headers of the real answer.
      const [reliabilityCall] = bridge.requests('/overlay/reliability');
      assert.equal(reliabilityCall.headers['x-zolvex-overlay-token'], bridge.token());
      assert.equal(reliabilityCall.headers.origin, world.origin);
      assert.equal(reliabilityCall.query.token, undefined);

      await s.shot('event-bridge-feed');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('shows the not-running text when the bridge drops the call, and the bridge\'s own sentence', async () => {
    const s = await world.harness('StreamToolsBridge');
    const outcome = s.page.getByTestId('outcome');
    try {
      await s.page.getByRole('button', { name: 'Handshake' }).click();
      await outcome.filter({ hasText: 'handshake: port 21211' }).waitFor();
      bridge.fault('/overlay/state', [{ drop: true }, { status: 400, json: { error: 'actions.2.cooldownMs is too large' } }]);
      await s.page.getByRole('button', { name: 'Load state' }).click();
      await outcome.filter({ hasText: 'Zolvex LIVE is not running. Start it from the sidebar, then try again.' }).waitFor();
      await s.page.getByRole('button', { name: 'Load state' }).click();
      await outcome.filter({ hasText: 'state: actions.2.cooldownMs is too large' }).waitFor();
      // A dropped connection is the browser's own network failure line.
      s.errors.splice(0, s.errors.length, ...s.errors.filter((text) => !text.includes('net::ERR_EMPTY_RESPONSE')));
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('answers CORS only for the page\'s origin, preflights and event streams included', async () => {
    bridge.reset();
    const preflight = (origin) => fetch(`${bridge.url}/overlay/reliability`, {
      method: 'OPTIONS',
      headers: { origin, 'access-control-request-method': 'GET', 'access-control-request-headers': 'x-zolvex-overlay-token' },
    });
    const ours = await preflight(world.origin);
    assert.equal(ours.status, 204);
    assert.equal(ours.headers.get('access-control-allow-origin'), world.origin);
    assert.equal(ours.headers.get('access-control-allow-methods'), 'GET, POST, PUT, DELETE');
    assert.equal(ours.headers.get('access-control-allow-headers'), 'content-type, x-zolvex-overlay-token');
    const other = await preflight('http://127.0.0.1:1');
    assert.equal(other.headers.get('access-control-allow-origin'), null);
    const handshake = await fetch(`${bridge.url}/overlay/handshake`, { headers: { origin: 'http://evil.example' } });
    assert.equal(handshake.headers.get('access-control-allow-origin'), null);
    const events = new AbortController();
    const stream = await fetch(`${bridge.url}/overlay/stream?from=launcher&token=${bridge.token()}`, {
      headers: { origin: world.origin },
      signal: events.signal,
    });
    assert.equal(stream.headers.get('content-type'), 'text/event-stream');
    assert.equal(stream.headers.get('access-control-allow-origin'), world.origin);
    events.abort();
    const stale = await fetch(`${bridge.url}/overlay/state?token=stale`, { headers: { origin: world.origin } });
    assert.equal(stale.status, 401);
    assert.equal(await stale.text(), '');
  });
  it('is driven through its control API: pushes on the desktop feed, token rotation, faults, the log', async () => {
    bridge.reset();
    const control = (path, body) => fetch(`${bridge.controlUrl}${path}`, body === undefined ? {} : { method: 'POST', body: JSON.stringify(body) })
      .then((answer) => answer.json());
    const events = new AbortController();
    const desktop = await fetch(`${bridge.url}/overlay/desktop?token=${bridge.token()}`, { signal: events.signal });
    const reader = desktop.body.getReader();
    await reader.read(); // the stream's opening comment
    assert.equal((await control('/clients')).desktop, 1);
    const keys = { type: 'keys', combo: ['ctrl', 'f5'], holdMs: 60, repeat: 1, gapMs: 80, targetProcess: null, ruleId: 'a_1', ruleName: 'Boost' };
    assert.deepEqual(await control('/push', { stream: 'desktop', data: keys }), { delivered: 1 });
    assert.equal(new TextDecoder().decode((await reader.read()).value), `data: ${JSON.stringify(keys)}\n\n`);
    events.abort();

    const { token } = await control('/rotate-token', {});
    assert.equal(token, bridge.token());
    await control('/fault', { path: '/overlay/voices', fault: { status: 503, json: { error: 'voices are warming up' } } });
    const voices = await fetch(`${bridge.url}/overlay/voices?token=${token}`);
    assert.deepEqual([voices.status, await voices.json()], [503, { error: 'voices are warming up' }]);
    const saved = await fetch(`${bridge.url}/overlay/config?token=${token}`, {
      method: 'PUT',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ version: 1, token, scenes: [] }),
    });
    assert.equal(saved.status, 200);
    assert.deepEqual(await control('/config'), { version: 1, token, scenes: [] });
    const log = await control('/log');
    assert.deepEqual(log.map((entry) => `${entry.method} ${entry.path}`), ['GET /overlay/desktop', 'GET /overlay/voices', 'PUT /overlay/config']);
  });

  it('answers with a configuration written through its control API, and refuses an upload above the largest with 413', async () => {
    bridge.reset();
    const token = bridge.token();
    const written = { version: 1, token, lang: 'ar', scenes: [{ id: 'scene_main', name: 'Main', widgets: [] }], activeSceneId: 'scene_main', actions: [], media: [] };
    const control = await fetch(`${bridge.controlUrl}/config`, { method: 'POST', body: JSON.stringify({ config: written }) });
    assert.deepEqual(await control.json(), written);
    const read = await fetch(`${bridge.url}/overlay/config?token=${token}`).then((answer) => answer.json());
    assert.deepEqual(read.config, written);

    // Each upload on a connection of its own (50 MiB bodies; no kept-alive socket to race with).
    const upload = (bytes) => new Promise((resolve, reject) => {
      const call = request(`${bridge.url}/overlay/media?name=clip.mp3&kind=audio&token=${token}`, {
        method: 'POST', agent: false, headers: { 'content-type': 'audio/mpeg', 'content-length': bytes },
      }, (answer) => {
        const chunks = [];
        answer.on('data', (chunk) => chunks.push(chunk));
        answer.on('end', () => resolve({ status: answer.statusCode, text: Buffer.concat(chunks).toString('utf8') }));
      });
      call.on('error', reject);
      call.end(Buffer.alloc(bytes));
    });
    const largest = await upload(UPLOAD_LIMIT);
    assert.equal(largest.status, 200);
    assert.equal(JSON.parse(largest.text).item.sizeBytes, 52_428_800);
    const over = await upload(UPLOAD_LIMIT + 1);
    assert.equal(over.status, 413);
    assert.deepEqual(bridge.config().media.map((item) => item.sizeBytes), [52_428_800]);
  });
});
