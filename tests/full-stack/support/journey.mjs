// One journey's world: a fresh profile, its own demo-services process, WebKit's
// WebDriver, and the full-stack launcher under automation.
//   const j = await startJourney('sign-in');
//   const s = await j.launch();              // a session on the launcher's main window
//   await s.clickOn('button', 'Send code'); ... await j.shot(s, 'home');
//   await j.relaunch(); ... await j.close();
// Environment (set by CTest, see extra.cmake):
//   ZL_FULL_STACK_LAUNCHER   the launcher built with the demo hosts and the automation switch
//   ZL_FULL_STACK_WORK       the folder for profiles, service logs and screenshots
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PORTS } from '../../../tools/demo-services/ports.mjs';
import { startDriver } from './webdriver.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const SERVICES = join(root, 'tools', 'demo-services', 'main.mjs');
export const CONTROL = `http://127.0.0.1:${PORTS.control}`;
export const BRIDGE = `http://127.0.0.1:${PORTS.eventBridge}`;

const required = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (CTest sets it; see tests/full-stack/README.md)`);
  return value;
};

const TIMED_OUT = Symbol('timed out');
/** The promise's value, or TIMED_OUT after `ms`. */
const settle = (promise, ms) => {
  let timer;
  const timeout = new Promise((resolve) => { timer = setTimeout(() => resolve(TIMED_OUT), ms); });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
};

/**
 * Ends (SIGKILL) what is still running with this profile's HOME, but the processes in
 * `spare`: a launcher the driver left, its games. Answers how many it ended.
 */
function killLeftovers(home, log, spare = []) {
  let ended = 0;
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (spare.includes(Number(pid))) continue;
      if (!readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`HOME=${home}`)) continue;
      log(`left running with the profile: ${pid} ${readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ')}; killed`);
      process.kill(Number(pid), 'SIGKILL');
      ended += 1;
    } catch {
      // gone meanwhile
    }
  }
  return ended;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Waits (up to 5 s) until nothing of the profile's HOME but `spare` runs any more. */
async function waitForLeftoversGone(home, log, spare) {
  for (let i = 0; i < 50 && killLeftovers(home, log, spare) > 0; i += 1) await sleep(100);
}

/** The launcher's first screen past the start gate has drawn: something to press or fill is visible. */
const pageDrawn = () => document.readyState === 'complete'
  && [...document.querySelectorAll('button, input, [role=checkbox]')].some((el) => el.getClientRects().length > 0);
/** How many times a launcher's start may be lost to the driver before the journey fails. */
const START_TRIES = 3;

async function startServices(folder, log) {
  const child = spawn(process.execPath, [SERVICES, '--games', join(folder, 'games'), '--large-mib', '24', '--rate-kib', '2048'], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const lines = [];
  let exited = null;
  child.on('exit', (code) => { exited = code; });
  const ready = new Promise((resolve, reject) => {
    const take = (chunk) => {
      for (const line of String(chunk).split('\n')) {
        if (!line) continue;
        lines.push(line);
        log(`services: ${line}`);
        if (line === 'Ready.') resolve();
      }
    };
    child.stdout.on('data', take);
    child.stderr.on('data', take);
    child.on('exit', (code) => reject(new Error(`the demo services ended at start (${code}): ${lines.join(' | ')}`)));
  });
  await ready;
  return {
    lines,
    async stop() {
      if (exited !== null) return;
      const gone = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      if ((await settle(gone, 10_000)) === TIMED_OUT) {
        log('services: no exit 10 s after SIGTERM; killed');
        child.kill('SIGKILL');
        await gone;
      }
    },
  };
}

/** GET or POST one of the services' control routes; answers the JSON. */
export async function control(path, method = 'GET') {
  const response = await fetch(`${CONTROL}${path}`, { method });
  if (!response.ok) throw new Error(`${method} ${path}: ${response.status}`);
  return response.json();
}

export async function startJourney(name) {
  const launcher = required('ZL_FULL_STACK_LAUNCHER');
  const work = join(required('ZL_FULL_STACK_WORK'), name);
  rmSync(work, { recursive: true, force: true });
  const profile = join(work, 'profile');
  const folders = { home: 'home', config: 'config', data: 'data', cache: 'cache', state: 'state' };
  for (const folder of Object.values(folders)) mkdirSync(join(profile, folder), { recursive: true });
  // The instance socket's path must stay short: the runtime folder lies in /tmp.
  const runtime = mkdtempSync(join(tmpdir(), 'zl-fs-run-'));
  const shots = join(work, 'screenshots');
  mkdirSync(shots, { recursive: true });
  const logLines = [];
  const log = (line) => logLines.push(line);

  const env = { ...process.env };
  delete env.APPDATA;
  delete env.LOCALAPPDATA;
  Object.assign(env, {
    HOME: join(profile, folders.home),
    XDG_CONFIG_HOME: join(profile, folders.config),
    XDG_DATA_HOME: join(profile, folders.data),
    XDG_CACHE_HOME: join(profile, folders.cache),
    XDG_STATE_HOME: join(profile, folders.state),
    XDG_RUNTIME_DIR: runtime,
    // The services are all on loopback: the page must see the network as there
    // even on a machine (or network namespace) without a default route.
    GIO_USE_NETWORK_MONITOR: 'base',
    // No accelerated compositing under Xvfb: the page paints in software.
    ZOLVEX_WEBVIEW_ACCELERATION: process.env.ZOLVEX_WEBVIEW_ACCELERATION ?? 'never',
  });

  const services = await startServices(work, log);
  const driver = await startDriver({ env, log: (text) => log(`driver: ${text.trimEnd()}`) });
  let session = null;
  let lostStarts = 0;  // launcher starts the driver lost before the first screen (see launch)
  let drawn = false;  // a launcher of this journey has drawn its first screen
  const launcherLog = () => {
    try {
      return readFileSync(join(env.XDG_STATE_HOME, 'Zolvex Larkspin', 'logs', 'launcher.log'), 'utf8');
    } catch {
      return '';
    }
  };
  /** Empties the profile and the runtime folder, as before the journey's first start. */
  const freshProfile = () => {
    for (const folder of Object.values(folders)) {
      rmSync(join(profile, folder), { recursive: true, force: true });
      mkdirSync(join(profile, folder), { recursive: true });
    }
    for (const name of readdirSync(runtime)) rmSync(join(runtime, name), { recursive: true, force: true });
  };

  const journey = {
    profile: env,
    work,
    services,
    log: logLines,
    /**
     * Starts the launcher (a new session), waits until its first screen past the start gate
     * has drawn and answers the session. On a loaded machine WebKit's driver now and then
     * drops a session while the page is still coming up ("invalid session id", the launcher
     * still running); that start is ended and made again, and not counted in launcherStarts().
     */
    async launch() {
      for (let attempt = 1; ; attempt += 1) {
        session = await driver.newSession({ binary: launcher, args: ['--automation'] });
        try {
          await session.waitFor(pageDrawn, { timeout: 90_000, what: 'the first screen' });
          drawn = true;
          return session;
        } catch (error) {
          if (error.code !== 'invalid session id' || attempt >= START_TRIES) throw error;
          log(`launch ${attempt}: the driver lost the session before the first screen (${error.message}); starting again`);
          session = null;
          log(`launch ${attempt}: its launcher.log: ${launcherLog().trim().replaceAll('\n', ' | ')}`);
          await waitForLeftoversGone(env.HOME, log, [driver.pid]);
          if (drawn) lostStarts += 1;
          else freshProfile();  // the journey's first start: it starts from nothing again
        }
      }
    },
    /** Ends the launcher and starts it again with the same profile and services. */
    async relaunch() {
      await session?.close();
      session = null;
      return journey.launch();
    },
    /** Saves a screenshot of the launcher's window as screenshots/<label>.png. */
    async shot(s, label) {
      await s.screenshot(join(shots, `${label}.png`));
    },
    /** The folder of game `id` in the profile's default library. */
    gameFolder(id) {
      return join(env.XDG_DATA_HOME, 'com.zolvex.larkspin', 'games', id);
    },
    /** How many times the launcher started with this profile (its launcher.log). */
    launcherStarts() {
      return launcherLog().split('\n').filter((line) => line.includes('"launcher starting"')).length - lostStarts;
    },
    /** The installed.json in a game's folder, parsed. */
    installedJson(gameFolder) {
      return JSON.parse(readFileSync(join(gameFolder, 'installed.json'), 'utf8'));
    },
    /** Keeps the window's last picture and text, the services' and driver's lines in the work folder. */
    async close() {
      const step = async (label, promise, ms) => {
        if ((await settle(promise, ms)) === TIMED_OUT) log(`close: ${label} took more than ${ms} ms`);
      };
      if (session) {
        await step('the last screenshot', journey.shot(session, 'last').catch(() => {}), 15_000);
        await step('the page text', session.text().then(
          (text) => writeFileSync(join(work, 'last-page.txt'), text),
          (error) => writeFileSync(join(work, 'last-page.txt'), `(no page text: ${error.message})`),
        ), 15_000);
      }
      const requests = await control('/requests').catch((error) => `(no requests: ${error.message})`);
      writeFileSync(join(work, 'requests.json'), JSON.stringify(requests, null, 1));
      if (session) await step('ending the session', session.close(), 20_000);
      await driver.stop();
      killLeftovers(env.HOME, log);
      await services.stop();
      writeFileSync(join(work, 'journey.log'), `${logLines.join('\n')}\n`);
      rmSync(runtime, { recursive: true, force: true });
    },
  };
  return journey;
}
