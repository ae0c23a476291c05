// Waiting until no process of the launcher is left on the profile the environment names:
// a start on a profile whose last launcher is still ending hands itself over to that one.
import { readdirSync, readFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';

const onProfile = () => readdirSync('/proc').filter((pid) => {
  if (!/^\d+$/.test(pid) || Number(pid) === process.pid) return false;
  try {
    return readFileSync(`/proc/${pid}/environ`, 'latin1').split('\0').includes(`HOME=${process.env.HOME}`);
  } catch {
    return false;
  }
});

/** Waits (at most 30 s) until no other process runs with this HOME. */
export async function profileLeft() {
  for (let i = 0; i < 300 && onProfile().length > 0; i += 1) await sleep(100);
}
