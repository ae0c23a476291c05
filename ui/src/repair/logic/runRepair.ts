// The guided repair's ten steps: running games, settings, bridge, catalogue, versions, files,
// reinstalls, cache, bridge start and the final LIVE check. Every finding is an English
// sentence, the same in every language; each step turns its own failures, and work that
// outlasts its limit, into findings and goes on. A cancel ends the run where it stands.
import type { CatalogueGame } from '../../games';
import type { InstalledGame, VerifyReport } from '../../native/records';
import type { InstallManifest } from '../../native/commandCalls';
import type { LiveKeyOutcome } from '../../account';
import { REQUEST_TIME_LIMIT_MS, RequestTimedOut, withinTimeLimit } from '../../shared/timedFetch';

export interface RepairReport {
  /** True when nothing is left in `problems` and the run was not cancelled. */
  ok: boolean;
  problems: string[];
  repaired: string[];
  bridgeUp: boolean;
  freedBytes: number;
  /** Set when the user ended the run before its last step. */
  cancelled?: boolean;
}

/** What the repair reads and changes; the shell's commands, storage and the backend in the page. */
export interface RepairDeps {
  isDesktopApp(): boolean;
  readSettings(): string | null;
  removeSettings(): void;
  eventBridgeStatus(): Promise<boolean | null>;
  fetch(url: string, init: RequestInit): Promise<Pick<Response, 'ok' | 'status' | 'json'>>;
  parseCatalogue(answer: unknown): CatalogueGame[] | null;
  runningGameIds(): Promise<string[]>;
  listInstalledGames(): Promise<InstalledGame[]>;
  checkGameHealth(gameId: string): Promise<{ ok: boolean; detail: string } | null>;
  verifyGameFiles(manifest: InstallManifest): Promise<Pick<VerifyReport, 'ok' | 'problems' | 'unavailable'> | null>;
  isDownloadable(m: CatalogueGame): boolean;
  toInstallManifest(m: CatalogueGame): InstallManifest;
  installGame(manifest: InstallManifest): Promise<unknown>;
  cancelInstall(gameId: string): Promise<void>;
  /** Calls back with the game id of every install or verification progress report. */
  onInstallProgress(callback: (gameId: string) => void): () => void;
  clearInstallCache(): Promise<number>;
  ensureBridge(): Promise<unknown>;
  waitForBridge(seconds: number): Promise<boolean | null>;
  liveStatus(): Promise<{ providerId?: unknown } | null>;
  sessionToken(): string | null;
  getLiveKey(sessionToken: string): Promise<LiveKeyOutcome>;
  reattachBridge(key: string, username: string): Promise<void>;
}

export const BROWSER_ONLY = 'Repair needs the desktop launcher; nothing to check in a browser.';
export const UNREACHABLE_CATALOGUE = 'Could not reach the game catalogue — check the internet connection.';
export const SIMULATOR = 'simulator';
const BRIDGE_WAIT_SECONDS = 15;

/**
 * How long each kind of work may take before the repair gives up on it and says so. A command
 * that never answers would otherwise hold the run, and every later Repair, for ever. Installs
 * and file checks are timed from their last progress report: a large game takes long but reports.
 */
export const REPAIR_LIMITS_MS = {
  /** A quick command: the bridge's status, the running games, the LIVE status. */
  command: 10_000,
  /** The catalogue request, its body included. */
  catalogue: REQUEST_TIME_LIMIT_MS,
  /** The list of installed games, one game's health check, the cache clearing. */
  disk: 30_000,
  /** The bridge start and its wait (which has its own 15 s), or a reattach. */
  bridgeStart: 30_000,
  /** A file check or reinstall without any progress report. */
  quiet: 90_000,
} as const;

const textOf = (failure: unknown): string =>
  failure instanceof Error ? failure.message : typeof failure === 'string' ? failure : String(failure);

/** The failure of a run the user cancelled. */
class RepairCancelled extends Error {
  override name = 'RepairCancelled';
}

/** `work`, or a rejection once the signal aborts. */
function unlessCancelled<T>(work: Promise<T>, signal: AbortSignal | undefined): Promise<T> {
  if (!signal) return work;
  if (signal.aborted) return Promise.reject(new RepairCancelled());
  let stop: () => void = () => undefined;
  const cancelled = new Promise<never>((_, reject) => {
    stop = () => reject(new RepairCancelled());
    signal.addEventListener('abort', stop, { once: true });
  });
  return Promise.race([work, cancelled]).finally(() => signal.removeEventListener('abort', stop));
}

/** `work` within `limitMs`, ended early by a cancel. */
const bounded = <T>(work: Promise<T>, limitMs: number, signal: AbortSignal | undefined): Promise<T> =>
  unlessCancelled(withinTimeLimit(work, limitMs), signal);

/** `work` for one game, rejected with RequestTimedOut once that game reported no progress for `quietMs`. */
function whileProgressing<T>(work: Promise<T>, gameId: string, quietMs: number, deps: RepairDeps): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  let stalled: (failure: unknown) => void = () => undefined;
  const quiet = new Promise<never>((_, reject) => {
    stalled = reject;
  });
  const arm = () => {
    clearTimeout(timer);
    timer = setTimeout(() => stalled(new RequestTimedOut(quietMs)), quietMs);
  };
  const unlisten = deps.onInstallProgress((id) => {
    if (id === gameId) arm();
  });
  arm();
  return Promise.race([work, quiet]).finally(() => {
    clearTimeout(timer);
    unlisten();
  });
}

const seconds = (ms: number) => Math.round(ms / 1000);

/** The provider of a status answer; null when the status did not answer. */
async function providerOf(deps: RepairDeps, signal: AbortSignal | undefined): Promise<unknown> {
  try {
    const status = await bounded(deps.liveStatus(), REPAIR_LIMITS_MS.command, signal);
    return status === null ? null : status.providerId;
  } catch (failure) {
    if (failure instanceof RepairCancelled) throw failure;
    return null;
  }
}

/** A step's quiet failure: its answer counts as `fallback`; a cancel still ends the run. */
async function orElse<T>(work: Promise<T>, limitMs: number, signal: AbortSignal | undefined, fallback: T): Promise<T> {
  try {
    return await bounded(work, limitMs, signal);
  } catch (failure) {
    if (failure instanceof RepairCancelled) throw failure;
    return fallback;
  }
}

export type FilesVerdict = 'damaged' | 'intact' | 'unknown';

/**
 * What a file check says of a game: damaged with a problem, intact when the whole list was
 * checked clean, unknown without a list (none published, no answer, or another version's).
 */
export function filesVerdict(report: Pick<VerifyReport, 'ok' | 'problems' | 'unavailable'> | null): FilesVerdict {
  if (!report || (report.unavailable ?? null) !== null) return 'unknown';
  if (report.problems.length > 0) return 'damaged';
  return report.ok ? 'intact' : 'unknown';
}

/** Whether the game counts as damaged: its files decide where they could be checked, else its health. */
export const isDamaged = (files: FilesVerdict, health: { ok: boolean } | null): boolean =>
  files === 'unknown' ? health !== null && !health.ok : files === 'damaged';

/** What every step reads and adds to: the effects, the cancel, and the findings so far. */
interface Run {
  deps: RepairDeps;
  signal: AbortSignal | undefined;
  problems: string[];
  repaired: string[];
}

type EntryOf = (id: string) => CatalogueGame | undefined;

/** Step 2: a settings record that is not JSON is removed. */
function checkSettings({ deps, repaired }: Run): void {
  const settings = deps.readSettings();
  if (settings === null) return;
  try {
    JSON.parse(settings);
  } catch {
    deps.removeSettings();
    repaired.push('Reset corrupt launcher settings.');
  }
}

/** Step 4: the catalogue, and whether it answered (an unreachable or failing one is a finding). */
async function readCatalogue({ deps, signal, problems }: Run, registryBase: string): Promise<{ catalogue: CatalogueGame[]; reached: boolean }> {
  try {
    const ask = async () => {
      const answer = await deps.fetch(`${registryBase}/games`, { cache: 'no-store' });
      return { answer, body: answer.ok ? ((await answer.json()) as unknown) : undefined };
    };
    const { answer, body } = await bounded(ask(), REPAIR_LIMITS_MS.catalogue, signal);
    if (answer.ok) return { catalogue: deps.parseCatalogue(body) ?? [], reached: true };
    problems.push(`Game catalogue returned HTTP ${answer.status}.`);
  } catch (failure) {
    if (failure instanceof RepairCancelled) throw failure;
    problems.push(UNREACHABLE_CATALOGUE);
  }
  return { catalogue: [], reached: false };
}

/** Step 5, first half: the installed games; a list that does not come ends the run with a failure. */
async function listInstalled({ deps, signal }: Run): Promise<InstalledGame[]> {
  try {
    return await bounded(deps.listInstalledGames(), REPAIR_LIMITS_MS.disk, signal);
  } catch (failure) {
    if (failure instanceof RequestTimedOut) throw new Error(`The installed games could not be listed: no answer within ${seconds(REPAIR_LIMITS_MS.disk)} s.`, { cause: failure });
    throw failure;
  }
}

/** Step 5, second half: the installed games the catalogue has in another version (one it no longer lists is a finding). */
function outdatedGames({ problems }: Run, installed: InstalledGame[], entryOf: EntryOf, reached: boolean): CatalogueGame[] {
  const outdated: CatalogueGame[] = [];
  for (const record of installed) {
    const entry = entryOf(record.id);
    if (!entry) {
      if (reached) problems.push(`${record.name} is installed but no longer in the catalogue.`);
    } else if (entry.version !== record.version) {
      outdated.push(entry);
    }
  }
  return outdated;
}

/** One game's files against its version's published list: 'unknown' without one. */
async function gameFiles({ deps, signal }: Run, record: InstalledGame, entry: CatalogueGame | undefined): Promise<FilesVerdict> {
  if (!entry?.files || entry.version !== record.version) return 'unknown';
  let report: Awaited<ReturnType<RepairDeps['verifyGameFiles']>> = null;
  try {
    // The install manifest carries no file list; the check needs the version's (the native side reads it).
    const manifest = { ...deps.toInstallManifest(entry), files: entry.files as InstallManifest['files'] };
    report = await unlessCancelled(whileProgressing(deps.verifyGameFiles(manifest), record.id, REPAIR_LIMITS_MS.quiet, deps), signal);
  } catch (failure) {
    // A check that stalled or was cancelled is stopped; one that failed has ended by itself.
    if (failure instanceof RepairCancelled || failure instanceof RequestTimedOut) await deps.cancelInstall(record.id).catch(() => undefined);
    if (failure instanceof RepairCancelled) throw failure;
  }
  return filesVerdict(report);
}

/** Step 6: the damaged games that can be downloaded again (others, and games that could not be checked, are findings). */
async function damagedGames(run: Run, installed: InstalledGame[], entryOf: EntryOf): Promise<CatalogueGame[]> {
  const { deps, signal, problems } = run;
  const damaged: CatalogueGame[] = [];
  for (const record of installed) {
    let health: { ok: boolean; detail: string } | null;
    try {
      health = await bounded(deps.checkGameHealth(record.id), REPAIR_LIMITS_MS.disk, signal);
    } catch (failure) {
      if (!(failure instanceof RequestTimedOut)) throw failure;
      problems.push(`Could not check ${record.name}: no answer within ${seconds(REPAIR_LIMITS_MS.disk)} s.`);
      continue;
    }
    const entry = entryOf(record.id);
    if (!isDamaged(await gameFiles(run, record, entry), health)) continue;
    if (entry) damaged.push(entry);
    else problems.push(`${record.name} is damaged (${health?.detail ?? ''}) and cannot be re-downloaded.`);
  }
  return damaged;
}

/** Step 7: reinstalls of the damaged games, then updates of the outdated ones, one at a time; a running game is left alone. */
async function repairGames(
  { deps, signal, problems, repaired }: Run,
  damaged: CatalogueGame[],
  outdated: CatalogueGame[],
  running: Set<string>,
  onNote: (name: string | null) => void,
): Promise<void> {
  const work = [...damaged.map((entry) => ({ entry, damaged: true })), ...outdated.filter((m) => !damaged.includes(m)).map((entry) => ({ entry, damaged: false }))];
  for (const { entry, damaged: isDamagedGame } of work) {
    if (!deps.isDownloadable(entry)) {
      problems.push(`${entry.name} has no downloadable package yet.`);
      continue;
    }
    if (running.has(entry.id)) {
      problems.push(`Close ${entry.name}, then run Repair again.`);
      continue;
    }
    onNote(entry.name);
    try {
      await unlessCancelled(whileProgressing(deps.installGame(deps.toInstallManifest(entry)), entry.id, REPAIR_LIMITS_MS.quiet, deps), signal);
      repaired.push(isDamagedGame ? `Reinstalled ${entry.name}.` : `Updated ${entry.name} to ${entry.version}.`);
    } catch (failure) {
      if (failure instanceof RepairCancelled || failure instanceof RequestTimedOut) await deps.cancelInstall(entry.id).catch(() => undefined);
      if (failure instanceof RepairCancelled) throw failure;
      const why = failure instanceof RequestTimedOut ? `no progress for ${seconds(REPAIR_LIMITS_MS.quiet)} s.` : textOf(failure);
      problems.push(`Could not repair ${entry.name}: ${why}`);
    }
  }
  onNote(null);
}

/** Step 9: a stopped bridge started again; whether it is up. */
async function startBridge({ deps, signal, repaired }: Run): Promise<boolean> {
  const start = async () => {
    await deps.ensureBridge();
    return (await deps.waitForBridge(BRIDGE_WAIT_SECONDS)) === true;
  };
  const up = await orElse(start(), REPAIR_LIMITS_MS.bridgeStart, signal, false);
  if (up) repaired.push('Restarted LIVE services.');
  return up;
}

/** Step 10, with the bridge up: a bridge still on the simulator is attached to the account's TikTok LIVE. */
async function connectTikTok({ deps, signal, problems, repaired }: Run): Promise<void> {
  if ((await providerOf(deps, signal)) !== SIMULATOR) return;
  const token = deps.sessionToken();
  if (!token) {
    problems.push('LIVE events need you signed in to the launcher.');
    return;
  }
  const key = await orElse(deps.getLiveKey(token), REQUEST_TIME_LIMIT_MS, signal, { kind: 'failed', error: '' } as LiveKeyOutcome);
  if (key.kind === 'needTikTok') {
    problems.push('Add your TikTok handle in Settings > LIVE to receive events.');
  } else if (key.kind === 'key' && key.key && key.username) {
    await orElse(deps.reattachBridge(key.key, key.username), REPAIR_LIMITS_MS.bridgeStart, signal, undefined);
    // Only a status that answered with another provider counts as reconnected.
    const provider = await providerOf(deps, signal);
    if (provider !== null && provider !== SIMULATOR) repaired.push('Reconnected LIVE services to TikTok.');
    else problems.push('LIVE services could not reach TikTok.');
  } else {
    problems.push('Could not fetch your LIVE key from Zolvex.');
  }
}

/**
 * Runs the ten steps: onStep(0) before step 1, onStep(i - 1) when step i begins; onNote names
 * the game being reinstalled (none after the last). A rejected list or health check escapes.
 * An abort of `signal` ends the run at once (an install under way is cancelled) with what
 * was done so far and `cancelled` set.
 */
export async function runRepair(
  registryBase: string,
  onStep: (index: number) => void,
  onNote: (name: string | null) => void,
  deps: RepairDeps,
  signal?: AbortSignal,
): Promise<RepairReport> {
  const run: Run = { deps, signal, problems: [], repaired: [] };
  const { problems, repaired } = run;
  let up = false;
  let freed = 0;

  // 1: start; a running game cannot be reinstalled, so it is left running and named at step 7.
  onStep(0);
  if (!deps.isDesktopApp()) {
    for (let i = 1; i <= 9; i += 1) onStep(i);
    return { ok: false, problems: [BROWSER_ONLY], repaired: [], bridgeUp: false, freedBytes: 0 };
  }
  try {
    const running = new Set(await orElse(deps.runningGameIds(), REPAIR_LIMITS_MS.command, signal, [] as string[]));
    onStep(1);
    checkSettings(run);
    onStep(2);
    up = (await orElse(deps.eventBridgeStatus(), REPAIR_LIMITS_MS.command, signal, null)) === true;
    onStep(3);
    const { catalogue, reached } = await readCatalogue(run, registryBase);
    const entryOf: EntryOf = (id) => catalogue.find((m) => m.id === id);
    onStep(4);
    const installed = await listInstalled(run);
    const outdated = outdatedGames(run, installed, entryOf, reached);
    onStep(5);
    const damaged = await damagedGames(run, installed, entryOf);
    onStep(6);
    await repairGames(run, damaged, outdated, running, onNote);
    // 8: download leftovers.
    onStep(7);
    freed = await orElse(deps.clearInstallCache(), REPAIR_LIMITS_MS.disk, signal, 0);
    onStep(8);
    if (!up) up = await startBridge(run);
    // 10: the bridge and its TikTok connection.
    onStep(9);
    const status = await orElse(deps.eventBridgeStatus(), REPAIR_LIMITS_MS.command, signal, null);
    if (status !== null) up = status;
    if (!up) problems.push('LIVE services are not responding.');
    else await connectTikTok(run);
  } catch (failure) {
    if (!(failure instanceof RepairCancelled)) throw failure;
    onNote(null);
    return { ok: false, problems, repaired, bridgeUp: up, freedBytes: freed, cancelled: true };
  }

  return { ok: problems.length === 0, problems, repaired, bridgeUp: up, freedBytes: freed };
}
