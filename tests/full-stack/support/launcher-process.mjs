// The launcher processes of a journey's profile, to see that a closed launcher has really gone.
import { readdirSync, readFileSync } from 'node:fs';

/** The pids of the launchers running with this journey's profile. */
export function launcherProcesses(journey) {
  const found = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
      if (!args[0]?.endsWith('/zolvex-launcher')) continue;
      if (!readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`HOME=${journey.profile.HOME}`)) continue;
      found.push(Number(pid));
    } catch {
      // gone meanwhile
    }
  }
  return found;
}

/** Waits until no launcher of the profile runs any more. */
export async function launcherGone(journey, timeoutMs = 20_000) {
  const until = Date.now() + timeoutMs;
  while (launcherProcesses(journey).length > 0) {
    if (Date.now() > until) throw new Error('the launcher is still running');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
