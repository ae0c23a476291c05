// The key-press benchmark's driver (bench/live-keys.sh starts it): the demo services,
// the X listener, then two runs of the same key actions on the event bridge's desktop
// feed, each timed from the bridge's write to the key-down the listener sees:
//   1. the reference: `curl -N` on the feed into one `xdotool -` that presses each
//      message's key (what a streamer would otherwise script), with no launcher running;
//   2. ours: the real launcher window, signed in, its page's desktop feed → press_keys.
// Prints p50, p99 and the number lost of each, and last the ratio of our p99 to the
// reference's.
// Environment: ZL_FULL_STACK_LAUNCHER, ZL_FULL_STACK_WORK (as for the full-stack
// journeys), ZL_KEY_LISTENER; ZL_BENCH_KEYS (default 1000), ZL_BENCH_RATE (per second,
// default 50).
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { BRIDGE, CONTROL, startJourney } from '../tests/full-stack/support/journey.mjs';
import { signInByPhone } from '../tests/full-stack/support/steps.mjs';

const COUNT = Number(process.env.ZL_BENCH_KEYS ?? 1000);
const RATE = Number(process.env.ZL_BENCH_RATE ?? 50);
const LISTENER = process.env.ZL_KEY_LISTENER;
const DRAIN_MS = 3000;

// Letters in turn: the same key comes back only every 26 messages, so each key-down
// belongs to one message. X keycode = the key's scan code (set 1) + 8.
const KEYS = 'abcdefghijklmnopqrstuvwxyz'.split('');
const SCAN = { a: 0x1e, b: 0x30, c: 0x2e, d: 0x20, e: 0x12, f: 0x21, g: 0x22, h: 0x23, i: 0x17, j: 0x24, k: 0x25, l: 0x26, m: 0x32, n: 0x31, o: 0x18, p: 0x19, q: 0x10, r: 0x13, s: 0x1f, t: 0x14, u: 0x16, v: 0x2f, w: 0x11, x: 0x2d, y: 0x15, z: 0x2c };
const MESSAGES = KEYS.map((key) => ({ combo: [key], holdMs: 10, repeat: 1, gapMs: 10, targetProcess: null }));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const controlJson = async (path, body) => {
  const response = await fetch(`${CONTROL}${path}`, body === undefined ? {} : { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) });
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response.json();
};

async function until(test, what, timeoutMs = 60_000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

function startListener() {
  const child = spawn(LISTENER, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const downs = [];
  let ready;
  const readyNow = new Promise((resolve) => (ready = resolve));
  let rest = '';
  child.stdout.on('data', (chunk) => {
    rest += chunk;
    const lines = rest.split('\n');
    rest = lines.pop();
    for (const line of lines) {
      if (line === 'ready') ready();
      else {
        const [keycode, ns] = line.split(' ');
        downs.push({ keycode: Number(keycode), ns: BigInt(ns) });
      }
    }
  });
  return { downs, ready: readyNow, focus: () => child.stdin.write('focus\n'), stop: () => child.stdin.end() };
}

/** Sends the messages and waits for the last write and the drain; answers the bridge's log. */
async function sendAll(listener) {
  await controlJson('/desktop-keys/clear', {});
  listener.downs.length = 0;
  await controlJson('/desktop-keys', { messages: MESSAGES, count: COUNT, perSecond: RATE });
  await until(async () => (await controlJson('/desktop-keys')).pending === 0, 'the last write', COUNT / RATE * 1000 + 30_000);
  // Then until every key-down is in, or none came for DRAIN_MS.
  let seen = -1;
  let quietSince = Date.now();
  while (listener.downs.length < COUNT && Date.now() - quietSince < DRAIN_MS) {
    if (listener.downs.length !== seen) {
      seen = listener.downs.length;
      quietSince = Date.now();
    }
    await sleep(100);
  }
  return (await controlJson('/desktop-keys')).sent;
}

/**
 * Each message's key-down: per key, the messages and the key-downs in order, paired one to
 * one (a key-down before its message's write is not its own); a message left without
 * one is lost.
 */
function latencies(sent, downs) {
  const byKey = new Map();
  for (const down of downs) {
    if (!byKey.has(down.keycode)) byKey.set(down.keycode, []);
    byKey.get(down.keycode).push(down);
  }
  const next = new Map();
  const result = [];
  let lost = 0;
  for (const message of sent) {
    const keycode = SCAN[message.combo[0]] + 8;
    const candidates = byKey.get(keycode) ?? [];
    const written = BigInt(message.writtenNs);
    let at = next.get(keycode) ?? 0;
    while (at < candidates.length && candidates[at].ns < written) at += 1;
    if (at === candidates.length) {
      lost += 1;
      continue;
    }
    result.push(Number(candidates[at].ns - written) / 1e6);
    next.set(keycode, at + 1);
  }
  return { ms: result.sort((a, b) => a - b), lost };
}

const percentile = (sorted, p) => (sorted.length === 0 ? NaN : sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)]);

function report(label, { ms, lost }) {
  const p50 = percentile(ms, 50);
  const p99 = percentile(ms, 99);
  console.log(`${label}: p50 ${p50.toFixed(1)} ms, p99 ${p99.toFixed(1)} ms, lost ${lost} of ${COUNT}`);
  return { p50, p99, lost };
}

async function referenceRun(listener) {
  const { token } = await (await fetch(`${BRIDGE}/overlay/handshake`)).json();
  // One xdotool reads its commands from standard input (`xdotool -`): a process started per
  // message could not keep up at 50 a second.
  const script = `curl -sN '${BRIDGE}/overlay/desktop?token=${encodeURIComponent(token)}' | while IFS= read -r line; do
    [[ $line =~ \\"combo\\":\\[\\"([a-z0-9]+)\\" ]] && echo "key \${BASH_REMATCH[1]}"
  done | xdotool -`;
  const pipeline = spawn('bash', ['-c', script], { stdio: 'ignore', detached: true });
  try {
    await until(async () => (await controlJson('/state')).desktopClients === 1, 'curl on the desktop feed');
    listener.focus();
    return latencies(await sendAll(listener), listener.downs);
  } finally {
    process.kill(-pipeline.pid, 'SIGTERM');
    await until(async () => (await controlJson('/state')).desktopClients === 0, 'curl to end', 10_000);
  }
}

async function launcherRun(journey, listener) {
  const s = await journey.launch();
  await signInByPhone(s, journey);
  await until(async () => (await controlJson('/state')).desktopClients === 1, "the launcher's desktop feed", 60_000);
  await journey.shot(s, 'signed-in');
  listener.focus();
  await sleep(500);
  return latencies(await sendAll(listener), listener.downs);
}

const journey = await startJourney('bench-live-keys');
const listener = startListener();
let failed = false;
try {
  await listener.ready;
  const reference = report('curl -N + xdotool -', await referenceRun(listener));
  const ours = report('launcher desktop feed', await launcherRun(journey, listener));
  writeFileSync(join(journey.work, 'figures.json'), JSON.stringify({ count: COUNT, rate: RATE, ours, reference }, null, 1));
  console.log(`ours at ${RATE} a second: p99 ${ours.p99.toFixed(1)} ms (goal <= 50), lost ${ours.lost} (goal 0)`);
  console.log(`ratio p99 ours/reference: ${(ours.p99 / reference.p99).toFixed(2)} (goal <= 1.0, aiming at 0.5)`);
} catch (error) {
  failed = true;
  console.error(`live-keys: ${error.message}`);
} finally {
  listener.stop();
  await journey.close();
}
process.exit(failed ? 1 : 0);
