// Helpers of the game screens' journeys on the harness entry GamesScreens.
import { GAMES } from './fake-catalogue.mjs';

/** Installed-game records as the native core lists them. */
export const installed = (versions) =>
  Object.entries(versions).map(([id, version]) => ({ id, name: GAMES[id]?.name ?? id, version, executable: `${id}.exe` }));

/** Opens the game screens on one page; waits until the catalogue (or its failure) has arrived. */
export async function openGames(world, { page = 'home', live = 'Ready', language, bridge = {}, gameHost, storage = {}, viewport, clock } = {}) {
  const s = await world.harness('GamesScreens', { page, live, name: 'Mira' }, {
    bridge: { list_installed_games: { value: [] }, ...bridge },
    gameHost,
    storage: { ...(language && { 'zolvex.lang.v1': language }), ...storage },
    viewport,
    ...(clock && { clock }),
  });
  await world.gameHost.waitFor('/api/games', 1);
  await s.page.locator('main').waitFor();
  return s;
}

export const card = (s, title) => s.page.locator('.zl-card', { hasText: title });

/** The titles of the cards shown, in order. */
export const cardTitles = (s) =>
  s.page.locator('.zl-card').evaluateAll((cards) => cards.map((c) => c.getAttribute('aria-label')));

export const goTo = (s, page) => s.page.click(`nav [data-page=${page}]`);

/** The install progress events as the native core sends them. */
export const progress = {
  downloading: (gameId, received, total, bytesPerSec) => ({ gameId, phase: 'downloading', received, total, bytesPerSec }),
  paused: (gameId) => ({ gameId, phase: 'paused' }),
  complete: (gameId) => ({ gameId, phase: 'complete' }),
  failed: (gameId, message) => ({ gameId, phase: 'failed', message }),
};
export const PROGRESS_EVENT = 'zolvex://install-progress';

/** Settles the held calls of one command: { value } or { reject }. */
export const release = (s, cmd, answer) => s.page.evaluate(([c, a]) => window.__fakeBridge.release(c, a), [cmd, answer]);

/** Waits until the bridge has seen `count` calls of a command; answers them. */
export async function waitForCalls(s, cmd, count = 1) {
  await s.page.waitForFunction(([c, n]) => window.__fakeBridge.calls.filter((call) => call.cmd === c).length >= n, [cmd, count]);
  return s.calls(cmd);
}
