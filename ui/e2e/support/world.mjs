// Everything an e2e test needs, started once per test file:
//   const world = await startWorld();            // e2e build on its port, fakes, Chromium
//   const world = await startWorld({ eventBridge: true });   // plus the fake event bridge on
//                                                // 21211 (world.eventBridge); this option is
//                                                // what gives the file CTest's bridge_port lock
//   const s = await world.open('/', options);    // or world.harness('Name', props, options)
//   ... s.page, s.calls(), s.opened(), s.stored(key), await s.shot('name'), s.assertClean()
//   await s.close(); ... await world.close();
// Each open() resets the fakes' scripts and logs, then applies options.backend,
// options.gameHost and options.eventBridge, so a test sets every answer it relies on
// before the page loads.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { PORTS } from '../ports.mjs';
import { serveFolder } from '../static-server.mjs';
import { accessibilityFaults } from './accessibility.mjs';
import { start as startBackend } from './fake-backend.mjs';
import { start as startEventBridge } from './fake-event-bridge.mjs';
import { start as startGameHost } from './fake-game-host.mjs';
import { SHELL_START_ANSWERS, shellScript } from './fake-shell.mjs';

const uiDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const DIST_E2E = join(uiDir, 'dist-e2e');
export const ARTIFACTS = process.env.ZL_UI_ARTIFACTS ?? join(uiDir, 'e2e', 'artifacts');
const FAKE_CREATOR = join(uiDir, 'e2e', 'support', 'fake-creator.js');
const LOOPBACK_HOSTS = new Set(['127.0.0.1', 'localhost', '[::1]']);

const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-dev-shm-usage'];

/**
 * The fake shell's answers as the page gets them: a function answer stays in this
 * process (registered in `functions`) and the page calls it through a binding.
 */
function toPageAnswers(answers, functions) {
  const toPage = (answer) => {
    if (Array.isArray(answer)) return answer.map(toPage);
    if (typeof answer !== 'function') return answer;
    functions.push(answer);
    return { remote: functions.length - 1 };
  };
  return Object.fromEntries(Object.entries(answers).map(([cmd, answer]) => [cmd, toPage(answer)]));
}

export async function startWorld({ eventBridge: withEventBridge = false } = {}) {
  assert.ok(existsSync(join(DIST_E2E, 'index.html')), `no e2e build in ${DIST_E2E}: run npm run build:e2e`);
  mkdirSync(ARTIFACTS, { recursive: true });
  const server = await serveFolder(DIST_E2E, { port: PORTS.page });
  const backend = await startBackend();
  const gameHost = await startGameHost();
  const eventBridge = withEventBridge ? await startEventBridge() : undefined;
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: CHROMIUM_ARGS });
  const fakeOrigins = [backend.url, gameHost.url, ...(eventBridge ? [eventBridge.url] : [])];

  /**
   * Opens a page of the e2e build. Options:
   *   bridge: { cmd: answer }  answers of the fake shell bridge (support/fake-shell.mjs): { value },
   *                         { reject }, a function of the call's arguments, a list used in turn,
   *                         { never: true }, { hold: true }
   *   noBridge: true        no shell bridge at all (the page as in a plain browser)
   *   storage: { key: text or value }  local storage before the first load (values as JSON)
   *   backend / gameHost: { path: answer or [answers] }   see support/scripted-server.mjs
   *   eventBridge: { path: answer or [answers] }  (with startWorld({ eventBridge: true }))
   *   clock: true or { time }  Playwright's clock drives the page's timers (s.page.clock); page
   *                         time stands still until the test moves it
   *   creator: { connect, apply, routes }  the creator commands' answers (support/fake-creator.mjs)
   *   viewport, reducedMotion
   */
  async function open(path = '/', options = {}) {
    backend.reset();
    gameHost.reset();
    for (const [route, answer] of Object.entries(options.backend ?? {})) backend.script(route, answer);
    for (const [route, answer] of Object.entries(options.gameHost ?? {})) gameHost.script(route, answer);
    eventBridge?.reset();
    for (const [route, answer] of Object.entries(options.eventBridge ?? {})) eventBridge.script(route, answer);

    const context = await browser.newContext({
      serviceWorkers: 'block',
      viewport: options.viewport ?? { width: 1280, height: 800 },
      reducedMotion: options.reducedMotion ?? 'no-preference',
    });
    const blocked = [];
    const errors = [];
    // The network guard: loopback only; anything else is aborted and recorded.
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (LOOPBACK_HOSTS.has(new URL(url).hostname)) return route.continue();
      blocked.push(url);
      return route.abort('blockedbyclient');
    });
    if (options.clock) {
      // Page time stands still except when the test moves it.
      const time = options.clock.time ?? Date.UTC(2026, 0, 5, 9, 0, 0);
      await context.clock.install({ time });
      await context.clock.pauseAt(new Date(time).getTime() + 1000);
    }
    if (options.storage) {
      const items = Object.fromEntries(Object.entries(options.storage)
        .map(([key, value]) => [key, typeof value === 'string' ? value : JSON.stringify(value)]));
      // Only before the first load: a reload keeps what the page stored since.
      await context.addInitScript((seed) => {
        if (sessionStorage.getItem('__zlSeeded')) return;
        for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
        sessionStorage.setItem('__zlSeeded', '1');
      }, items);
    }
    // The page sees the connection state the test sets with s.setOffline, not the machine's:
    // inside a network namespace Chromium reports offline from the start.
    await context.addInitScript(() => {
      let offline = false;
      Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => !offline });
      for (const type of ['online', 'offline']) {
        window.addEventListener(type, (event) => event.isTrusted && event.stopImmediatePropagation(), true);
      }
      window.__zlNetwork = {
        set(value) {
          if (offline === value) return;
          offline = value;
          window.dispatchEvent(new Event(value ? 'offline' : 'online'));
        },
      };
    });
    // The test's function answers, called by the page's fake through this binding.
    const functions = [];
    if (!options.noBridge) {
      await context.exposeBinding('__fakeShellRemote', async (_source, id, args, cmd) => {
        try {
          return { value: (await functions[id](args, cmd)) ?? null };
        } catch (failure) {
          return { reject: failure instanceof Error ? failure.message : failure };
        }
      });
      const answers = toPageAnswers({ ...SHELL_START_ANSWERS, ...(options.bridge ?? {}) }, functions);
      await context.addInitScript({ content: shellScript(answers) });
      // The creator commands, answered by method and path over the shell fake (support/fake-creator.mjs).
      if (options.creator) {
        await context.addInitScript((script) => { window.__fakeCreatorScript = script; }, options.creator);
        await context.addInitScript({ path: FAKE_CREATOR });
      }
    }
    const page = await context.newPage();
    page.on('console', (message) => {
      if (message.type() !== 'error') return;
      // The browser's own line for a fake's scripted failure status is not a page error.
      const where = message.location()?.url ?? '';
      if (message.text().startsWith('Failed to load resource') && fakeOrigins.some((o) => where.startsWith(o))) return;
      errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(`${server.origin}${path}`, { waitUntil: 'load' });

    return {
      context,
      page,
      blocked,
      errors,
      /** The fake bridge's calls { cmd, args, at }, all or of one command. */
      calls: async (cmd) => (await page.evaluate(() => (window.__fakeBridge?.calls ?? []).map(({ cmd: c, args, at }) => ({ cmd: c, args, at }))))
        .filter((c) => !cmd || c.cmd === cmd),
      /** The addresses given to the shell's opener. */
      opened: () => page.evaluate(() => window.__fakeBridge?.opened ?? []),
      /** Changes one command's answer from now on, on this page and after a reload. */
      async script(cmd, answer) {
        const pageAnswer = toPageAnswers({ [cmd]: answer }, functions)[cmd];
        await context.addInitScript(([c, a]) => window.__fakeBridge?.script(c, a), [cmd, pageAnswer]);
        await page.evaluate(([c, a]) => window.__fakeBridge.script(c, a), [cmd, pageAnswer]);
      },
      /** Emits a native event to the page. */
      emit: (event, payload) => page.evaluate(([e, p]) => window.__fakeBridge.emit(e, p), [event, payload]),
      /** A local-storage value, parsed as JSON when it is JSON. */
      stored: (key) => page.evaluate((k) => {
        const text = localStorage.getItem(k);
        try { return text === null ? null : JSON.parse(text); } catch { return text; }
      }, key),
      /** The harness's recorded callback calls (harness pages only). */
      events: () => page.evaluate(() => window.__harness?.events ?? []),
      /**
       * With the clock installed: moves page time on in steps of `stepMs` (letting real
       * answers of the fakes arrive in between) until `check()` is true; answers the
       * page time moved. Fails after `limitMs` of page time.
       */
      async advanceUntil(check, { stepMs = 250, limitMs = 120_000 } = {}) {
        for (let moved = 0; moved <= limitMs; moved += stepMs) {
          if (await check()) return moved;
          await page.clock.runFor(stepMs);
          await new Promise((resolve) => setTimeout(resolve, 15));
        }
        throw new Error(`advanceUntil: not reached after ${limitMs} ms of page time`);
      },
      /**
       * A screenshot under the artifacts folder; answers its path. Every screen shot is
       * checked for accessibility too (support/accessibility.mjs): a fault fails here.
       */
      async shot(name) {
        const file = join(ARTIFACTS, `${name}.png`);
        await page.screenshot({ path: file });
        const faults = await accessibilityFaults(page, name, ARTIFACTS);
        assert.deepEqual(faults, [], `accessibility of the screen "${name}"`);
        return file;
      },
      /** No request left loopback and the page logged no error. */
      assertClean() {
        assert.deepEqual(blocked, [], 'requests off loopback');
        assert.deepEqual(errors, [], 'console errors');
      },
      /** Takes the browser off the network (requests fail) and tells the page, or brings both back. */
      async setOffline(offline) {
        await context.setOffline(offline);
        await page.evaluate((value) => window.__zlNetwork.set(value), offline);
      },
      close: () => context.close(),
    };
  }

  return {
    origin: server.origin,
    backend,
    gameHost,
    eventBridge,
    browser,
    open,
    /** Opens the harness page with one registered entry and its fixture props. */
    harness: (name, props = {}, options = {}) =>
      open(`/harness.html?mount=${encodeURIComponent(name)}&props=${encodeURIComponent(JSON.stringify(props))}`, options),
    async close() {
      await browser.close();
      await Promise.all([server.close(), backend.close(), gameHost.close(), eventBridge?.close()]);
    },
  };
}
