// The guided repair's ten steps: settings, bridge, catalogue, versions, health, reinstalls,
// cache, bridge start and the final LIVE check. Every finding is an English sentence, the
// same in every language; each step turns its own failures into findings and goes on.
import type { CatalogueGame } from '../../games';
import type { InstalledGame } from '../../native/records';
import type { InstallManifest } from '../../native/commandCalls';
import type { LiveKeyOutcome } from '../../account';

export interface RepairReport {
  /** True when nothing is left in `problems`. */
  ok: boolean;
  problems: string[];
  repaired: string[];
  bridgeUp: boolean;
  freedBytes: number;
}

/** What the repair reads and changes; the shell's commands, storage and the backend in the page. */
export interface RepairDeps {
  isDesktopApp(): boolean;
  readSettings(): string | null;
  removeSettings(): void;
  eventBridgeStatus(): Promise<boolean | null>;
  fetch(url: string, init: RequestInit): Promise<Pick<Response, 'ok' | 'status' | 'json'>>;
  parseCatalogue(answer: unknown): CatalogueGame[] | null;
  listInstalledGames(): Promise<InstalledGame[]>;
  checkGameHealth(gameId: string): Promise<{ ok: boolean; detail: string } | null>;
  isDownloadable(m: CatalogueGame): boolean;
  toInstallManifest(m: CatalogueGame): InstallManifest;
  installGame(manifest: InstallManifest): Promise<unknown>;
  clearInstallCache(): Promise<number>;
  ensureBridge(): Promise<unknown>;
  waitForBridge(seconds: number): Promise<boolean | null>;
  liveStatus(): Promise<{ providerId?: unknown } | null>;
  sessionToken(): string | null;
  getLiveKey(sessionToken: string): Promise<LiveKeyOutcome>;
  reattachBridge(key: string, username: string): Promise<void>;
}

export const BROWSER_ONLY = 'Repair needs the desktop launcher; nothing to check in a browser.';
export const SIMULATOR = 'simulator';
const BRIDGE_WAIT_SECONDS = 15;

const textOf = (failure: unknown): string =>
  failure instanceof Error ? failure.message : typeof failure === 'string' ? failure : String(failure);

/** The provider of a status answer; null when the status did not answer. */
async function providerOf(deps: RepairDeps): Promise<unknown> {
  try {
    const status = await deps.liveStatus();
    return status === null ? null : status.providerId;
  } catch {
    return null;
  }
}

/**
 * Runs the ten steps: onStep(0) before step 1, onStep(i - 1) when step i begins; onNote names
 * the game being reinstalled (none after the last). A rejected list or health check escapes.
 */
export async function runRepair(
  registryBase: string,
  onStep: (index: number) => void,
  onNote: (name: string | null) => void,
  deps: RepairDeps,
): Promise<RepairReport> {
  const problems: string[] = [];
  const repaired: string[] = [];


  // 1: start.
  onStep(0);
  if (!deps.isDesktopApp()) {
    for (let i = 1; i <= 9; i += 1) onStep(i);
    return { ok: false, problems: [BROWSER_ONLY], repaired: [], bridgeUp: false, freedBytes: 0 };
  }

  // 2: the settings record.
  onStep(1);
  const settings = deps.readSettings();
  if (settings !== null) {
    try {
      JSON.parse(settings);
    } catch {
      deps.removeSettings();
      repaired.push('Reset corrupt launcher settings.');
    }
  }

  // 3: the bridge.
  onStep(2);
  let up = (await deps.eventBridgeStatus().catch(() => null)) === true;

  // 4: the catalogue.
  onStep(3);
  let catalogue: CatalogueGame[] = [];
  let reached = false;
  try {
    const answer = await deps.fetch(`${registryBase}/games`, { cache: 'no-store' });
    if (answer.ok) {
      catalogue = deps.parseCatalogue(await answer.json()) ?? [];
      reached = true;
    } else {
      problems.push(`Game catalogue returned HTTP ${answer.status}.`);
    }
  } catch {
    problems.push('Could not reach the game catalogue — check the internet connection.');
  }
  const entryOf = (id: string) => catalogue.find((m) => m.id === id);

  // 5: installed versions against the catalogue.
  onStep(4);
  const installed = await deps.listInstalledGames();
  const outdated: CatalogueGame[] = [];
  for (const record of installed) {
    const entry = entryOf(record.id);
    if (!entry) {
      if (reached) problems.push(`${record.name} is installed but no longer in the catalogue.`);
    } else if (entry.version !== record.version) {
      outdated.push(entry);
    }
  }

  // 6: each game's files.
  onStep(5);
  const damaged: CatalogueGame[] = [];
  for (const record of installed) {
    const health = await deps.checkGameHealth(record.id);
    if (!health || health.ok) continue;
    const entry = entryOf(record.id);
    if (entry) damaged.push(entry);
    else problems.push(`${record.name} is damaged (${health.detail}) and cannot be re-downloaded.`);
  }

  // 7: reinstalls and updates, one at a time, straight to the native core.
  onStep(6);
  const work = [...damaged.map((entry) => ({ entry, damaged: true })), ...outdated.filter((m) => !damaged.includes(m)).map((entry) => ({ entry, damaged: false }))];
  for (const { entry, damaged: isDamaged } of work) {
    if (!deps.isDownloadable(entry)) {
      problems.push(`${entry.name} has no downloadable package yet.`);
      continue;
    }
    onNote(entry.name);
    try {
      await deps.installGame(deps.toInstallManifest(entry));
      repaired.push(isDamaged ? `Reinstalled ${entry.name}.` : `Updated ${entry.name} to ${entry.version}.`);
    } catch (failure) {
      problems.push(`Could not repair ${entry.name}: ${textOf(failure)}`);
    }
  }
  onNote(null);

  // 8: download leftovers.
  onStep(7);
  const freed = await deps.clearInstallCache().catch(() => 0);

  // 9: a stopped bridge started again.
  onStep(8);
  if (!up) {
    try {
      await deps.ensureBridge();
      up = (await deps.waitForBridge(BRIDGE_WAIT_SECONDS)) === true;
      if (up) repaired.push('Restarted LIVE services.');
    } catch {
      up = false;
    }
  }

  // 10: the bridge and its TikTok connection.
  onStep(9);
  const status = await deps.eventBridgeStatus().catch(() => null);
  if (status !== null) up = status;
  if (!up) {
    problems.push('LIVE services are not responding.');
  } else if ((await providerOf(deps)) === SIMULATOR) {
    const token = deps.sessionToken();
    if (!token) {
      problems.push('LIVE events need you signed in to the launcher.');
    } else {
      const key = await deps.getLiveKey(token).catch((): LiveKeyOutcome => ({ kind: 'failed', error: '' }));
      if (key.kind === 'needTikTok') {
        problems.push('Add your TikTok handle in Settings > LIVE to receive events.');
      } else if (key.kind === 'key' && key.key && key.username) {
        await deps.reattachBridge(key.key, key.username).catch(() => undefined);
        // Only a status that answered with another provider counts as reconnected.
        const provider = await providerOf(deps);
        if (provider !== null && provider !== SIMULATOR) repaired.push('Reconnected LIVE services to TikTok.');
        else problems.push('LIVE services could not reach TikTok.');
      } else {
        problems.push('Could not fetch your LIVE key from Zolvex.');
      }
    }
  }

  return { ok: problems.length === 0, problems, repaired, bridgeUp: up, freedBytes: freed };
}
