#!/usr/bin/env node
// The signed-in screens' costs for bench/idle.sh: starts the launcher (a build with the
// automation switch, on a signed-in profile that the environment names, with the demo
// services running) under WebKit's WebDriver, and on each screen takes the CPU used by the
// launcher's processes (its process tree) as % of one core, and their summed PSS:
//   home        the home screen at rest, shown, then minimised (unmapped)
//   download    the home while the demo services' large game downloads, at their rate limit,
//               with its card's progress on screen; the download is then cancelled
//   workspace   the stream tools' workspace with the demo bridge connected and quiet
//   feed        the same with one live event a second
//   stream      PSS before and after a long busy stream (ZL_BENCH_STREAM_S at ten events a second)
// The driver asks nothing while a figure is taken. Prints one line per figure:
//   <name> <value> (CPU as % of one core, PSS in MiB).
//   node bench/signed-in-scenes.mjs <launcher> <control-url>
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { installFromCatalogue } from '../tests/full-stack/support/steps.mjs';
import { startDriver } from '../tests/full-stack/support/webdriver.mjs';
import { profileLeft } from './profile-processes.mjs';

const [launcher, control] = process.argv.slice(2);
const SETTLE_S = Number(process.env.ZL_BENCH_IDLE_S ?? 10);
const CPU_S = Number(process.env.ZL_BENCH_CPU_S ?? 30);
const MIN_CPU_S = 20;
const STREAM_S = Number(process.env.ZL_BENCH_STREAM_S ?? 0);
const HZ = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

/** The pid, the parent pid and the summed user and system ticks of every process. */
function processes() {
  const list = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      list.push({ pid: Number(name), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // ended meanwhile
    }
  }
  return list;
}

/** The processes below `root` (not root itself). */
function below(root) {
  const all = processes();
  const kept = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!kept.has(p.pid) && kept.has(p.ppid)) { kept.add(p.pid); grew = true; }
  }
  kept.delete(root);
  return all.filter((p) => kept.has(p.pid));
}

const ticksOf = (list) => list.reduce((sum, p) => sum + p.ticks, 0);

/** The short name of a process (its command), to tell the launcher from its web and network processes. */
function nameOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '?';
  }
}

/**
 * % of one core used by the launcher's processes over `seconds`; each process's own share
 * goes to the standard error, as where the time goes.
 */
async function cpu(root, seconds, what) {
  const from = new Map(below(root).map((p) => [p.pid, p.ticks]));
  await sleep(seconds * 1000);
  let used = 0;
  const shares = new Map();
  for (const p of below(root)) {
    const ticks = p.ticks - (from.get(p.pid) ?? 0);
    used += ticks;
    const name = nameOf(p.pid);
    shares.set(name, (shares.get(name) ?? 0) + ticks);
  }
  const percent = (ticks) => ((ticks * 100) / HZ / seconds).toFixed(1);
  const split = [...shares].filter(([, ticks]) => ticks > 0).map(([name, ticks]) => `${name} ${percent(ticks)}`);
  console.error(`${what}: ${percent(used)} % of one core (${split.join(', ')}; load ${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]})`);
  return percent(used);
}

function pss(root) {
  let kib = 0;
  for (const p of below(root)) {
    try {
      kib += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${p.pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // ended meanwhile
    }
  }
  return (kib / 1024).toFixed(1);
}

function windows(root, visible) {
  const pids = below(root).map((p) => p.pid);
  const found = [];
  for (const pid of pids) {
    try {
      const args = ['search', ...(visible ? ['--onlyvisible'] : []), '--pid', String(pid)];
      found.push(...execFileSync('xdotool', args, { encoding: 'utf8' }).split('\n').filter(Boolean));
    } catch {
      // no window
    }
  }
  return found;
}

/** The demo services' large game, whose download lasts as long as its size asks at their rate. */
const LARGE = 'Sky Harbor';

/**
 * In the page: whether a download named `title` runs with its progress on screen: a progress bar
 * of that name is drawn at its middle (the element there is the bar) and the texts above it name
 * a speed. With `scroll`, the first such bar is scrolled to the middle of its view first when
 * none is on screen.
 */
function downloadOnScreen(title, scroll) {
  const bars = [...document.querySelectorAll('[role=progressbar]')].filter((bar) => bar.getAttribute('aria-label') === title);
  const onScreen = (bar) => {
    const box = bar.getBoundingClientRect();
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return box.width > 0 && hit !== null && bar.contains(hit);
  };
  if (scroll && bars.length > 0 && !bars.some(onScreen)) bars[0].scrollIntoView({ block: 'center' });
  return bars.some((bar) => onScreen(bar) && /\/s\b/.test(bar.parentElement?.innerText ?? ''));
}

const rate = (perSecond) => fetch(`${control}/live-rate/${perSecond}`, { method: 'POST' });
const say = (name, value) => console.log(`${name} ${value}`);

const driver = await startDriver({ env: process.env });
let failed = false;
try {
  await rate(0);
  const s = await driver.newSession({ binary: launcher, args: ['--automation'] });
  try {
    await s.waitForText('Ready when you are', { timeout: 60_000 });
    await sleep(SETTLE_S * 1000);
    say('home_cpu', await cpu(driver.pid, CPU_S, 'home'));
    say('home_pss', pss(driver.pid));
    const shown = windows(driver.pid, true);
    for (const w of shown) execFileSync('xdotool', ['windowunmap', w]);
    await sleep(5000);
    say('home_minimised_cpu', await cpu(driver.pid, MIN_CPU_S, 'home minimised'));
    for (const w of shown) execFileSync('xdotool', ['windowmap', w]);
    await sleep(3000);

    await installFromCatalogue(s, { shot: async () => {} }, LARGE);
    await s.waitFor(downloadOnScreen, { args: [LARGE, true], timeout: 60_000, what: `${LARGE}'s download on the home` });
    await sleep(SETTLE_S * 1000);
    const downloading = await cpu(driver.pid, CPU_S, 'home with a download');
    if (await s.execute(downloadOnScreen, LARGE, false)) say('download_cpu', downloading);
    else console.error(`download: ${LARGE}'s download was not running on screen to the end of the measuring: no figure`);
    await s.clickOn('[data-nav="downloads"]', null);
    await s.clickOn('button', 'Cancel download', { near: LARGE });
    await s.waitFor((title) => !document.querySelector(`[role=progressbar][aria-label="${title}"]`), {
      args: [LARGE], what: `${LARGE}'s download cancelled`,
    });

    await s.clickOn('[data-nav="tools"]', null);
    await s.find('[data-feed-connected="1"]', null, { timeout: 60_000 });
    await sleep(SETTLE_S * 1000);
    say('workspace_cpu', await cpu(driver.pid, CPU_S, 'workspace'));
    say('workspace_pss', pss(driver.pid));
    await rate(1);
    await sleep(5000);
    say('feed_cpu', await cpu(driver.pid, CPU_S, 'workspace with one event a second'));
    if (STREAM_S > 0) {
      await rate(10);
      await sleep(5000);
      say('stream_pss_start', pss(driver.pid));
      await sleep(STREAM_S * 1000);
      say('stream_pss_end', pss(driver.pid));
    }
    await rate(0);
  } finally {
    await s.close();
  }
} catch (error) {
  console.error(`signed-in scenes: ${error.stack ?? error.message}`);
  failed = true;
} finally {
  await driver.stop();
  await profileLeft();
}
process.exit(failed ? 1 : 0);
