import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { InstallManifest } from '../../native/commandCalls';
import type { InstallProgress } from '../../native/records';
import { createGamesApi, type GamesCommands } from './gamesApi';
import type { InstallQuestion } from './installPrompt';
import { en, recordingFeedback, settle } from './testSupport';
import { createGamesStore } from './types';

const CATALOGUE = {
  games: [
    { id: 'new', name: 'Fresh Game', version: '1.0', executable: 'n.exe', download: { url: 'https://x/n.zip', size: 1e9 } },
    { id: 'old', name: 'Old Game', version: '1.3', executable: 'o.exe', download: { url: 'https://x/o.zip', size: 2e9 } },
    { id: 'cur', name: 'Current Game', version: '2.0', executable: 'c.exe', download: { url: 'https://x/c.zip', size: 3e9 } },
  ],
};

beforeEach(() => localStorage.clear());

function world() {
  const store = createGamesStore();
  const { feedback, calls } = recordingFeedback();
  const questions: InstallQuestion[] = [];
  let emitProgress: (p: InstallProgress) => void = () => {};
  let emitExit: (id: string) => void = () => {};
  const installed = [
    { id: 'old', name: 'Old Game', version: '1.2' },
    { id: 'cur', name: 'Current Game', version: '2.0' },
  ];
  const commands: Partial<GamesCommands> = {
    installGame: vi.fn(async (_manifest: InstallManifest) => null),
    listInstalledGames: vi.fn(async () => installed),
    listDrives: vi.fn(async () => []),
    getLibraryPath: vi.fn(async () => '/games'),
    installTarget: vi.fn(async (id: string) => `/games/${id}`),
    launchGame: vi.fn(async () => null),
    runningGameIds: vi.fn(async () => []),
    onInstallProgress: (callback) => ((emitProgress = callback), () => {}),
    onGameExited: (callback) => ((emitExit = callback), () => {}),
  };
  const api = createGamesApi({
    store,
    feedback,
    checkBeforePlay: async () => null,
    loadLiveConfig: vi.fn(async () => ({})),
    confirm: (q) => questions.push(q),
    askFolder: async () => null,
    fetch: vi.fn(async () => new Response(JSON.stringify(CATALOGUE))),
    commands,
    isDesktopApp: () => true,
    gameHost: 'http://127.0.0.1:9',
  });
  api.listen();
  const game = (id: string) => store.state.games.find((g) => g.id === id)!;
  return { store, api, calls, questions, commands, game, emit: (p: InstallProgress) => emitProgress(p), exit: (id: string) => emitExit(id) };
}

describe('createGamesApi', () => {
  it('loads the catalogue, syncs the states and runs each main action end to end', async () => {
    const w = world();
    await w.api.loadCatalogue();
    await w.api.syncInstalledStates();
    expect(w.store.state.games.map((g) => [g.id, g.st])).toEqual([
      ['new', 'not_installed'],
      ['old', 'update_available'],
      ['cur', 'installed'],
    ]);

    // Install asks first, then sends the manifest; completion installs it and notifies.
    w.api.primaryAction(w.game('new'), 'Fresh Game', en);
    await settle();
    expect(w.questions[0]).toMatchObject({ title: 'Install Fresh Game?', body: 'Download 1.0 GB\n\nInstalling to:\n/games/new' });
    w.questions[0].onOk();
    await settle();
    expect(w.commands.installGame).toHaveBeenLastCalledWith(expect.objectContaining({ id: 'new', version: '1.0' }));
    w.emit({ phase: 'complete', gameId: 'new' });
    expect(w.game('new').st).toBe('installed');

    // Update goes through the queue and reports when the run ends.
    w.api.primaryAction(w.game('old'), 'Old Game', en);
    await settle();
    expect(w.commands.installGame).toHaveBeenLastCalledWith(expect.objectContaining({ id: 'old', version: '1.3' }));
    expect(w.store.state.updateQueue).toEqual([{ id: 'old', st: 'done' }]);
    expect(w.calls.notes.map((n) => [n.tk, n.arg])).toEqual([
      ['gameInstalled', 'Fresh Game'],
      ['updatesFinished', 1],
    ]);

    // Play launches with the starting toast; the exit event clears the running game.
    w.api.primaryAction(w.game('cur'), 'Current Game', en);
    await settle();
    expect(w.commands.launchGame).toHaveBeenCalledWith('cur');
    expect(w.calls.toasts.at(-1)).toEqual({ message: 'Starting LIVE services for \u2068Current Game\u2069', icon: 'rocket_launch', colour: '#3FBF7F' });
    expect(w.store.state.running).toBe('cur');
    w.exit('cur');
    expect(w.store.state.running).toBeNull();
    expect(w.calls.errors.filter(Boolean)).toEqual([]);
  });
});
