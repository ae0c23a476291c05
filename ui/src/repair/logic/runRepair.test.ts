import { describe, expect, it, vi } from 'vitest';
import type { CatalogueGame } from '../../games';
import type { LiveKeyOutcome } from '../../account';
import { BROWSER_ONLY, runRepair, type RepairDeps } from './runRepair';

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
}

function depsOf(w: World) {
  const statuses = [...(w.status ?? [true])];
  const providers = [...(w.providers ?? ['tiktok'])];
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
  return deps;
}

async function run(w: World) {
  const deps = depsOf(w);
  const steps: number[] = [];
  const notes: (string | null)[] = [];
  const report = await runRepair('http://host.example/api', (i) => steps.push(i), (n) => notes.push(n), deps);
  return { report, deps, steps, notes };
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
});
