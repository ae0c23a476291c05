import { afterEach, describe, expect, it, vi } from 'vitest';
import type { CatalogueGame } from '../../games';
import type { LiveKeyOutcome } from '../../account';
import type { VerifyReport } from '../../native/records';
import { BROWSER_ONLY, REPAIR_LIMITS_MS, UNREACHABLE_CATALOGUE, runRepair, type RepairDeps } from './runRepair';

const entry = (id: string, name: string, version: string, url = `https://host.example/${id}.zip`): CatalogueGame =>
  ({ id, name, version, executable: `${id}.exe`, download: { url, size: 100 } }) as CatalogueGame;
const record = (id: string, name: string, version: string) => ({ id, name, version });

interface World {
  desktop?: boolean;
  settings?: string | null;
  /** Answers of event_bridge_status, in turn (the last repeats). */
  status?: (boolean | null)[];
  catalogue?: CatalogueGame[] | { status: number } | 'unreachable';
  installed?: ReturnType<typeof record>[];
  health?: Record<string, { ok: boolean; detail: string } | undefined>;
  installFails?: Record<string, string | undefined>;
  waitAnswer?: boolean | null;
  providers?: (string | null)[];
  session?: string | null;
  liveKey?: LiveKeyOutcome;
  listRejects?: unknown;
  running?: string[];
  /** verify_game_files answers by game id (an entry without one answers null). */
  verify?: Record<string, Pick<VerifyReport, 'ok' | 'problems' | 'unavailable'> | undefined>;
  /** The dependency that never answers. */
  silent?: keyof RepairDeps;
}

const never = <T,>(): Promise<T> => new Promise<T>(() => undefined);

function depsOf(w: World) {
  const statuses = [...(w.status ?? [true])];
  const providers = [...(w.providers ?? ['tiktok'])];
  const progress = new Set<(gameId: string) => void>();
  const deps = {
    isDesktopApp: () => w.desktop ?? true,
    readSettings: () => (w.settings === undefined ? '{"autoBridge":true}' : w.settings),
    removeSettings: vi.fn(),
    eventBridgeStatus: vi.fn(async () => (statuses.length > 1 ? statuses.shift()! : statuses[0])),
    fetch: vi.fn(async () => {
      const c = w.catalogue ?? [];
      if (c === 'unreachable') throw new TypeError('Failed to fetch');
      if (!Array.isArray(c)) return { ok: false, status: c.status, json: async () => ({}) };
      return { ok: true, status: 200, json: async () => ({ games: c }) };
    }),
    parseCatalogue: (answer: unknown) => (answer as { games: CatalogueGame[] }).games,
    runningGameIds: vi.fn(async () => w.running ?? []),
    verifyGameFiles: vi.fn(async (manifest: { id: string }) => w.verify?.[manifest.id] ?? null),
    cancelInstall: vi.fn(async () => undefined),
    onInstallProgress: (callback: (gameId: string) => void) => {
      progress.add(callback);
      return () => progress.delete(callback);
    },
    listInstalledGames: vi.fn(async () => {
      if (w.listRejects !== undefined) throw w.listRejects;
      return w.installed ?? [];
    }),
    checkGameHealth: vi.fn(async (id: string) => w.health?.[id] ?? { ok: true, detail: 'ok' }),
    isDownloadable: (m: CatalogueGame) => Boolean(m.download?.url?.startsWith('https://')),
    toInstallManifest: (m: CatalogueGame) => ({ id: m.id }) as never,
    installGame: vi.fn(async (manifest: { id: string }) => {
      if (w.installFails?.[manifest.id]) throw w.installFails[manifest.id];
      return null;
    }),
    clearInstallCache: vi.fn(async () => 4096),
    ensureBridge: vi.fn(async () => 'started'),
    waitForBridge: vi.fn(async () => w.waitAnswer ?? true),
    liveStatus: vi.fn(async () => {
      const p = providers.length > 1 ? providers.shift()! : providers[0];
      return p === null ? null : { providerId: p };
    }),
    sessionToken: () => (w.session === undefined ? 'token' : w.session),
    getLiveKey: vi.fn(async (): Promise<LiveKeyOutcome> => w.liveKey ?? { kind: 'key', key: 'k1', username: 'mira' }),
    reattachBridge: vi.fn(async () => undefined),
  } satisfies RepairDeps;
  if (w.silent) (deps as Record<string, unknown>)[w.silent] = vi.fn(never);
  return Object.assign(deps, { progress: (gameId: string) => progress.forEach((callback) => callback(gameId)) });
}

function started(w: World, signal?: AbortSignal) {
  const deps = depsOf(w);
  const steps: number[] = [];
  const notes: (string | null)[] = [];
  const report = runRepair('http://host.example/api', (i) => steps.push(i), (n) => notes.push(n), deps, signal);
  return { report, deps, steps, notes };
}

async function run(w: World) {
  const { report, ...rest } = started(w);
  return { report: await report, ...rest };
}

const SKY = entry('sky', 'Sky Climb', '1.3');
const ORBIT = entry('orbit', 'Orbit Party', '2.0');
const TIDE = { ...entry('tide', 'Tide Wave', '0.4'), download: undefined } as CatalogueGame;

describe('runRepair', () => {
  it.each([
    {
      name: 'a damaged game that is also outdated is reinstalled once',
      world: { catalogue: [SKY], installed: [record('sky', 'Sky Climb', '1.2')], health: { sky: { ok: false, detail: 'missing sky.exe' } } },
      repaired: ['Reinstalled Sky Climb.'],
      problems: [],
      installs: ['sky'],
    },
    {
      name: 'a healthy outdated game is updated',
      world: { catalogue: [SKY], installed: [record('sky', 'Sky Climb', '1.2')] },
      repaired: ['Updated Sky Climb to 1.3.'],
      problems: [],
      installs: ['sky'],
    },
    {
      name: 'damaged games go first, then the outdated ones',
      world: {
        catalogue: [SKY, ORBIT],
        installed: [record('sky', 'Sky Climb', '1.2'), record('orbit', 'Orbit Party', '2.0')],
        health: { orbit: { ok: false, detail: 'bad hash' } },
      },
      repaired: ['Reinstalled Orbit Party.', 'Updated Sky Climb to 1.3.'],
      problems: [],
      installs: ['orbit', 'sky'],
    },
    {
      name: 'a game gone from the catalogue, damaged, and one without a package',
      world: {
        catalogue: [TIDE],
        installed: [record('old', 'Old Game', '1.0'), record('tide', 'Tide Wave', '0.3')],
        health: { old: { ok: false, detail: 'missing old.exe' } },
      },
      repaired: [],
      problems: ['Old Game is installed but no longer in the catalogue.', 'Old Game is damaged (missing old.exe) and cannot be re-downloaded.', 'Tide Wave has no downloadable package yet.'],
      installs: [],
    },
    {
      name: 'a failed reinstall is a problem with its text',
      world: { catalogue: [SKY], installed: [record('sky', 'Sky Climb', '1.3')], health: { sky: { ok: false, detail: 'x' } }, installFails: { sky: 'Not enough space.' } },
      repaired: [],
      problems: ['Could not repair Sky Climb: Not enough space.'],
      installs: ['sky'],
    },
    {
      name: 'an unreachable catalogue: nothing is missing from it and nothing is updated',
      world: { catalogue: 'unreachable' as const, installed: [record('sky', 'Sky Climb', '1.2')], health: { sky: { ok: false, detail: 'missing sky.exe' } } },
      repaired: [],
      problems: ['Could not reach the game catalogue — check the internet connection.', 'Sky Climb is damaged (missing sky.exe) and cannot be re-downloaded.'],
      installs: [],
    },
    {
      name: 'a catalogue answering 500',
      world: { catalogue: { status: 500 }, installed: [record('sky', 'Sky Climb', '1.3')] },
      repaired: [],
      problems: ['Game catalogue returned HTTP 500.'],
      installs: [],
    },
    {
      name: 'corrupt settings are removed and reported',
      world: { settings: '{"autoBridge":tru' },
      repaired: ['Reset corrupt launcher settings.'],
      problems: [],
      installs: [],
    },
    {
      name: 'absent settings are not reported',
      world: { settings: null },
      repaired: [],
      problems: [],
      installs: [],
    },
  ] as { name: string; world: World; repaired: string[]; problems: string[]; installs: string[] }[])('$name', async ({ world, repaired, problems, installs }) => {
    const { report, deps } = await run(world);
    expect(report.repaired).toEqual(repaired);
    expect(report.problems).toEqual(problems);
    expect(report.ok).toBe(problems.length === 0);
    expect(deps.installGame.mock.calls.map(([m]) => (m as { id: string }).id)).toEqual(installs);
    expect(deps.removeSettings).toHaveBeenCalledTimes(world.settings?.startsWith('{"autoBridge":tru') ? 1 : 0);
  });

  it('asks for the catalogue at "<base>/games" without the cache, and frees what the cache held', async () => {
    const { deps, report } = await run({});
    expect(deps.fetch).toHaveBeenCalledWith('http://host.example/api/games', { cache: 'no-store' });
    expect(report.freedBytes).toBe(4096);
  });

  it.each([
    { name: 'a bridge up at step 3: nothing at step 9', world: { status: [true] }, repaired: [], problems: [], ensured: 0, up: true },
    { name: 'a stopped bridge that starts', world: { status: [false, true] }, repaired: ['Restarted LIVE services.'], problems: [], ensured: 1, up: true },
    { name: 'a stopped bridge that never answers', world: { status: [false, false], waitAnswer: false }, repaired: [], problems: ['LIVE services are not responding.'], ensured: 1, up: false },
    { name: 'a null status keeps what the wait found', world: { status: [null, null], waitAnswer: true }, repaired: ['Restarted LIVE services.'], problems: [], ensured: 1, up: true },
  ])('$name', async ({ world, repaired, problems, ensured, up }) => {
    const { report, deps } = await run(world);
    expect(report.repaired).toEqual(repaired);
    expect(report.problems).toEqual(problems);
    expect(deps.ensureBridge).toHaveBeenCalledTimes(ensured);
    expect(deps.waitForBridge.mock.calls).toEqual(ensured ? [[15]] : []);
    expect(report.bridgeUp).toBe(up);
  });

  it.each([
    { name: 'signed out', world: { providers: ['simulator'], session: null }, repaired: [], problems: ['LIVE events need you signed in to the launcher.'], reattached: false },
    { name: 'a user without a TikTok handle', world: { providers: ['simulator'], liveKey: { kind: 'needTikTok' } as LiveKeyOutcome }, repaired: [], problems: ['Add your TikTok handle in Settings > LIVE to receive events.'], reattached: false },
    { name: 'a key that reaches TikTok', world: { providers: ['simulator', 'tiktok'] }, repaired: ['Reconnected LIVE services to TikTok.'], problems: [], reattached: true },
    { name: 'a key that stays on the simulator', world: { providers: ['simulator', 'simulator'] }, repaired: [], problems: ['LIVE services could not reach TikTok.'], reattached: true },
    { name: 'a status that no longer answers after the restart', world: { providers: ['simulator', null] }, repaired: [], problems: ['LIVE services could not reach TikTok.'], reattached: true },
    { name: 'a failed key request', world: { providers: ['simulator'], liveKey: { kind: 'failed', error: 'HTTP 500' } as LiveKeyOutcome }, repaired: [], problems: ['Could not fetch your LIVE key from Zolvex.'], reattached: false },
    { name: 'a real provider: nothing to do', world: { providers: ['tiktok'] }, repaired: [], problems: [], reattached: false },
  ])('a simulator bridge at step 10: $name', async ({ world, repaired, problems, reattached }) => {
    const { report, deps } = await run(world);
    expect(report.repaired).toEqual(repaired);
    expect(report.problems).toEqual(problems);
    expect(deps.reattachBridge.mock.calls).toEqual(reattached ? [['k1', 'mira']] : []);
  });

  it('calls onStep 0 to 9 in order, and names each reinstall then none', async () => {
    const { steps, notes } = await run({ catalogue: [SKY, ORBIT], installed: [record('sky', 'Sky Climb', '1.2'), record('orbit', 'Orbit Party', '1.0')] });
    expect(steps).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
    expect(notes).toEqual(['Sky Climb', 'Orbit Party', null]);
  });

  it('outside the desktop app ticks every step and answers the one problem', async () => {
    const { report, steps, deps } = await run({ desktop: false });
    expect(steps).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
    expect(report).toEqual({ ok: false, problems: [BROWSER_ONLY], repaired: [], bridgeUp: false, freedBytes: 0 });
    expect(deps.eventBridgeStatus).not.toHaveBeenCalled();
  });

  it('lets a rejected list of installed games escape', async () => {
    await expect(run({ listRejects: 'disk gone' })).rejects.toBe('disk gone');
  });

  describe('the verdict on a game\'s files', () => {
    const LISTED = { ...entry('sky', 'Sky Climb', '1.3'), files: { url: 'https://host.example/sky-files.json', sha256: 'ab', count: 3 } } as CatalogueGame;
    const problem = { ok: false, problems: [{ path: 'play.sh', kind: 'corrupt' }, { path: 'README.txt', kind: 'missing' }], unavailable: null };
    const clean = { ok: true, problems: [], unavailable: null };
    const unavailable = { ok: false, problems: [], unavailable: 'That game is not installed.' };
    it.each([
      { health: true, list: 'with problems', catalogue: [LISTED], verify: problem, reinstalled: true },
      { health: false, list: 'with problems', catalogue: [LISTED], verify: problem, reinstalled: true },
      { health: true, list: 'without problems', catalogue: [LISTED], verify: clean, reinstalled: false },
      { health: false, list: 'without problems', catalogue: [LISTED], verify: clean, reinstalled: false },
      { health: true, list: 'none published', catalogue: [SKY], verify: undefined, reinstalled: false },
      { health: false, list: 'none published', catalogue: [SKY], verify: undefined, reinstalled: true },
      { health: true, list: 'unavailable', catalogue: [LISTED], verify: unavailable, reinstalled: false },
      { health: false, list: 'unavailable', catalogue: [LISTED], verify: unavailable, reinstalled: true },
      { health: true, list: 'unanswered', catalogue: [LISTED], verify: undefined, reinstalled: false },
      { health: false, list: 'unanswered', catalogue: [LISTED], verify: undefined, reinstalled: true },
    ])('health ok $health, a file list $list: reinstalled $reinstalled', async ({ health, catalogue, verify, reinstalled }) => {
      const { report, deps } = await run({
        catalogue, installed: [record('sky', 'Sky Climb', '1.3')], health: { sky: { ok: health, detail: 'missing sky.exe' } }, verify: { sky: verify },
      });
      expect(report.repaired).toEqual(reinstalled ? ['Reinstalled Sky Climb.'] : []);
      expect(deps.verifyGameFiles).toHaveBeenCalledTimes(catalogue[0].files ? 1 : 0);
      // The check is given the version's file list, which the install manifest alone leaves out.
      if (catalogue[0].files) expect(deps.verifyGameFiles).toHaveBeenCalledWith(expect.objectContaining({ id: 'sky', files: catalogue[0].files }));
    });

    it('checks no file list of another version: the update follows anyway', async () => {
      const { report, deps } = await run({ catalogue: [LISTED], installed: [record('sky', 'Sky Climb', '1.2')], verify: { sky: problem } });
      expect(deps.verifyGameFiles).not.toHaveBeenCalled();
      expect(report.repaired).toEqual(['Updated Sky Climb to 1.3.']);
    });
  });

  it('leaves a running game running and names it instead of reinstalling it', async () => {
    const { report, deps } = await run({
      running: ['sky'], catalogue: [SKY, ORBIT], installed: [record('sky', 'Sky Climb', '1.3'), record('orbit', 'Orbit Party', '1.0')],
      health: { sky: { ok: false, detail: 'missing sky.exe' } },
    });
    expect(report.problems).toEqual(['Close Sky Climb, then run Repair again.']);
    expect(report.repaired).toEqual(['Updated Orbit Party to 2.0.']);
    expect(deps.installGame.mock.calls.map(([m]) => (m as { id: string }).id)).toEqual(['orbit']);
    expect(deps.runningGameIds).toHaveBeenCalledTimes(1);
  });

  describe('on a fake clock', () => {
    afterEach(() => {
      vi.useRealTimers();
    });
    const DAMAGED = { catalogue: [SKY], installed: [record('sky', 'Sky Climb', '1.3')], health: { sky: { ok: false, detail: 'x' } } };
    const LISTED = { ...SKY, files: { url: 'https://host.example/f.json', sha256: 'ab', count: 3 } } as CatalogueGame;

    it.each([
      { silent: 'runningGameIds', world: {}, within: REPAIR_LIMITS_MS.command, problems: [] },
      { silent: 'eventBridgeStatus', world: { waitAnswer: false }, within: REPAIR_LIMITS_MS.command * 2, problems: ['LIVE services are not responding.'] },
      { silent: 'fetch', world: { installed: [record('sky', 'Sky Climb', '1.3')] }, within: REPAIR_LIMITS_MS.catalogue, problems: [UNREACHABLE_CATALOGUE] },
      { silent: 'listInstalledGames', world: {}, within: REPAIR_LIMITS_MS.disk, problems: ['The installed games could not be listed: no answer within 30 s.'] },
      { silent: 'checkGameHealth', world: { catalogue: [SKY], installed: [record('sky', 'Sky Climb', '1.3')] }, within: REPAIR_LIMITS_MS.disk, problems: ['Could not check Sky Climb: no answer within 30 s.'] },
      { silent: 'verifyGameFiles', world: { ...DAMAGED, catalogue: [LISTED] }, within: REPAIR_LIMITS_MS.quiet, problems: [], repaired: ['Reinstalled Sky Climb.'] },
      { silent: 'installGame', world: DAMAGED, within: REPAIR_LIMITS_MS.quiet, problems: ['Could not repair Sky Climb: no progress for 90 s.'] },
      { silent: 'clearInstallCache', world: {}, within: REPAIR_LIMITS_MS.disk, problems: [] },
      { silent: 'waitForBridge', world: { status: [false, false] }, within: REPAIR_LIMITS_MS.bridgeStart, problems: ['LIVE services are not responding.'] },
      { silent: 'liveStatus', world: {}, within: REPAIR_LIMITS_MS.command, problems: [] },
      { silent: 'getLiveKey', world: { providers: ['simulator'] }, within: REPAIR_LIMITS_MS.catalogue, problems: ['Could not fetch your LIVE key from Zolvex.'] },
      { silent: 'reattachBridge', world: { providers: ['simulator', 'tiktok'] }, within: REPAIR_LIMITS_MS.bridgeStart, problems: [], repaired: ['Reconnected LIVE services to TikTok.'] },
    ] as { silent: keyof RepairDeps; world: World; within: number; problems: string[]; repaired?: string[] }[])(
      'ends with its finding when $silent never answers',
      async ({ silent, world, within, problems, repaired }) => {
        vi.useFakeTimers();
        const { report, deps } = started({ ...world, silent });
        let outcome: unknown = 'running';
        report.then((r) => (outcome = r), (failure: unknown) => (outcome = { failure: String(failure) }));
        await vi.advanceTimersByTimeAsync(within - 1);
        expect(outcome).toBe('running');
        await vi.advanceTimersByTimeAsync(within + 1);
        if (silent === 'listInstalledGames') {
          expect(outcome).toEqual({ failure: `Error: ${problems[0]}` });
          return;
        }
        expect(outcome).toMatchObject({ problems, ...(repaired && { repaired }) });
        if (silent === 'installGame' || silent === 'verifyGameFiles') expect(deps.cancelInstall).toHaveBeenCalledWith('sky');
      },
    );

    it('times a reinstall from its last progress report', async () => {
      vi.useFakeTimers();
      const { report, deps } = started({ ...DAMAGED, silent: 'installGame' });
      let outcome: unknown = 'running';
      void report.then((r) => (outcome = r));
      for (let i = 0; i < 5; i += 1) {
        await vi.advanceTimersByTimeAsync(REPAIR_LIMITS_MS.quiet - 1000);
        deps.progress('sky');
        deps.progress('orbit');
      }
      expect(outcome).toBe('running');
      await vi.advanceTimersByTimeAsync(REPAIR_LIMITS_MS.quiet);
      expect(outcome).toMatchObject({ problems: ['Could not repair Sky Climb: no progress for 90 s.'] });
    });
  });

  describe('a cancel', () => {
    const cases = [
      { step: 0, silent: 'runningGameIds' },
      { step: 2, silent: 'eventBridgeStatus' },
      { step: 3, silent: 'fetch' },
      { step: 4, silent: 'listInstalledGames' },
      { step: 5, silent: 'checkGameHealth' },
      { step: 6, silent: 'installGame' },
      { step: 7, silent: 'clearInstallCache' },
      { step: 8, silent: 'ensureBridge' },
      { step: 9, silent: 'liveStatus' },
    ] as { step: number; silent: keyof RepairDeps }[];
    it.each(cases)('at step $step ends the run there with what was done', async ({ step, silent }) => {
      const controller = new AbortController();
      const world: World = {
        silent, settings: '{"bad', status: [false, true], catalogue: [SKY], installed: [record('sky', 'Sky Climb', '1.3')], health: { sky: { ok: false, detail: 'x' } },
      };
      const { report, deps, steps, notes } = started(world, controller.signal);
      await vi.waitFor(() => expect(steps.at(-1)).toBe(step));
      await new Promise((done) => setTimeout(done, 0));
      controller.abort();
      const answer = await report;
      expect(answer).toMatchObject({ ok: false, cancelled: true });
      const done = [[2, 'Reset corrupt launcher settings.'], [7, 'Reinstalled Sky Climb.'], [9, 'Restarted LIVE services.']] as const;
      expect(answer.repaired).toEqual(done.filter(([from]) => step >= from).map(([, text]) => text));
      expect(steps.at(-1)).toBe(step);
      expect(deps.cancelInstall.mock.calls).toEqual(step === 6 ? [['sky']] : []);
      if (step === 6) expect(notes).toEqual(['Sky Climb', null]);
    });
  });
});
