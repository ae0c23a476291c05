// The e2e support itself: the fakes' CORS, the network guard, the scripted bridge and the
// accessibility check.
// CTest timeout: 120
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { PAGE_ORIGIN } from './ports.mjs';
import { BACKEND_PATHS } from './support/fake-backend.mjs';
import { accessibilityFaults } from './support/accessibility.mjs';
import { ARTIFACTS, startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

describe('the e2e support', () => {
  it('lets only the page origin read the fake backend, and the page cannot leave loopback', async () => {
    const preflight = (origin) => fetch(`${world.backend.url}${BACKEND_PATHS.session}`, {
      method: 'OPTIONS',
      headers: { origin, 'access-control-request-method': 'POST', 'access-control-request-headers': 'content-type' },
    });
    const own = await preflight(PAGE_ORIGIN);
    assert.equal(own.headers.get('access-control-allow-origin'), PAGE_ORIGIN);
    assert.equal(own.headers.get('access-control-allow-headers'), 'content-type');
    const foreign = await preflight('http://127.0.0.1:1');
    assert.equal(foreign.headers.get('access-control-allow-origin'), null);

    const s = await world.open('/', { backend: { [BACKEND_PATHS.liveKey]: [{ status: 502, body: '<html>' }, { drop: true }] } });
    try {
      const results = await s.page.evaluate(async ([base, path]) => {
        const post = () => fetch(base + path, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{"a":1}' })
          .then((r) => r.status, () => 'failed');
        // The policy lets images come from any https address: the guard must stop it.
        const outside = await new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve('reached');
          image.onerror = () => resolve('failed');
          image.src = 'https://example.com/x.png';
        });
        return [await post(), await post(), await post(), outside];
      }, [world.backend.url, BACKEND_PATHS.liveKey]);
      // A scripted list is used in order and its last answer repeats.
      assert.deepEqual(results, [502, 'failed', 'failed', 'failed']);
      // (Chromium may retry a dropped connection once, so count at least three.)
      const bodies = world.backend.requests(BACKEND_PATHS.liveKey).map((r) => r.body);
      assert.ok(bodies.length >= 3 && bodies.every((b) => b.a === 1), JSON.stringify(bodies));
      assert.deepEqual(s.blocked, ['https://example.com/x.png']);
      assert.ok(s.errors.every((e) => e.includes('ERR_BLOCKED_BY_CLIENT')), s.errors.join('\n'));
    } finally {
      await s.close();
    }
  });

  it('scripts the shell bridge: values, rejections, silence, the opener and events', async () => {
    const s = await world.open('/', {
      bridge: { app_version: { value: '9.9.9' }, live_status: { reject: 'no bridge' }, slow: { never: true } },
    });
    try {
      const answers = await s.page.evaluate(async () => {
        const ipc = window.__ZOLVEX_IPC__;
        const heard = [];
        ipc.listen('zolvex://hotkey', (p) => heard.push(p));
        window.__fakeBridge.emit('zolvex://hotkey', { action: 'railUp' });
        const silent = await Promise.race([ipc.invoke('slow', {}), new Promise((r) => setTimeout(() => r('silent'), 50))]);
        return [
          await ipc.invoke('app_version'),
          await ipc.invoke('live_status').catch((e) => `rejected: ${e}`),
          silent,
          await ipc.invoke('plugin:opener|open_url', { url: 'https://example.com/x' }),
          heard,
        ];
      });
      assert.deepEqual(answers, ['9.9.9', 'rejected: no bridge', 'silent', null, [{ action: 'railUp' }]]);
      assert.deepEqual(await s.opened(), ['https://example.com/x']);
      assert.equal((await s.calls('app_version')).length, 1);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('answers the shell bridge in turn and by a function of the arguments run here, also after a reload', async () => {
    const windows = ['main'];
    const s = await world.open('/', {
      bridge: {
        test_sequence: [{ value: 'connecting' }, { reject: 'no room' }, { value: 'connected' }],
        'plugin:window|get_all_windows': () => windows,
      },
    });
    try {
      const ask = () => s.page.evaluate(async () => {
        const settle = (cmd, args) => window.__ZOLVEX_IPC__.invoke(cmd, args).then((v) => v, (e) => `rejected: ${e}`);
        return [await settle('test_sequence'), await settle('test_sequence'), await settle('test_sequence'), await settle('test_sequence'),
          await settle('plugin:window|get_all_windows'), await settle('install_target', { gameId: 'orbit' })];
      });
      await s.script('install_target', ({ gameId }) => {
        if (gameId !== 'orbit') throw 'That game is not in the catalogue.';
        return `/games/${gameId}`;
      });
      assert.deepEqual(await ask(), ['connecting', 'rejected: no room', 'connected', 'connected', ['main'], '/games/orbit']);
      windows.push('mini');
      await s.page.reload();
      assert.deepEqual(await ask(), ['connecting', 'rejected: no room', 'connected', 'connected', ['main', 'mini'], '/games/orbit']);
      const rejected = await s.page.evaluate(() => window.__ZOLVEX_IPC__.invoke('install_target', { gameId: 'x' }).catch((e) => e));
      assert.equal(rejected, 'That game is not in the catalogue.');
      // The log is the loaded document's: the reload started it again.
      assert.deepEqual((await s.calls('install_target')).map((c) => c.args), [{ gameId: 'orbit' }, { gameId: 'x' }]);
    } finally {
      await s.close();
    }
  });

  it('finds an accessibility fault on every check of a page, as the page is then, also after a reload', async () => {
    const s = await world.open('/');
    try {
      await s.page.waitForLoadState('networkidle');
      const faults = () => accessibilityFaults(s.page, 'support', ARTIFACTS);
      const addNamelessButton = () => s.page.evaluate(() => {
        const button = document.createElement('button');
        button.id = 'zl-nameless';
        document.body.append(button);
      });
      assert.deepEqual(await faults(), []);
      await addNamelessButton();
      assert.match((await faults()).join('\n'), /^button-name \(critical\) at #zl-nameless/);
      await s.page.evaluate(() => document.getElementById('zl-nameless').remove());
      assert.deepEqual(await faults(), []);
      await s.page.reload({ waitUntil: 'networkidle' });
      await addNamelessButton();
      assert.match((await faults()).join('\n'), /^button-name \(critical\) at #zl-nameless/);
    } finally {
      await s.close();
    }
  });

  it('reports an unknown harness entry as a page error', async () => {
    const s = await world.harness('NoSuchThing');
    try {
      await s.page.waitForSelector('text=No harness entry named');
      assert.equal(s.errors.length, 1);
    } finally {
      await s.close();
    }
  });
});
