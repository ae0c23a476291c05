// The key-down listener of the key benchmark (ZL_KEY_LISTENER, set by CTest): a window that
// holds the focus and reports each keycode it receives.
import { spawn } from 'node:child_process';

export const LISTENER = process.env.ZL_KEY_LISTENER;
/** F5's X keycode (its evdev code + 8). */
export const F5_KEYCODE = 0x3f + 8;

/** Starts the listener and resolves once it is ready; `keycodes` fills as keys arrive. */
export async function startListener() {
  const child = spawn(LISTENER, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const keycodes = [];
  let ready;
  const readyNow = new Promise((resolve) => (ready = resolve));
  child.stdout.on('data', (chunk) => {
    for (const line of String(chunk).split('\n')) {
      if (line === 'ready') ready();
      else if (line) keycodes.push(Number(line.split(' ')[0]));
    }
  });
  await readyNow;
  return Object.assign(child, { keycodes });
}
