import { describe, expect, it } from 'vitest';
import { makeTranslator } from '../../i18n/translator';
import { defaultLiveConfig, type LiveCatalogueEntry, type LiveConfig } from '../../liveconfig';
import { THEME } from '../../theme/theme';
import { runHotkeyAction, type HotkeyActionEffects, type HotkeyPageState } from './runHotkeyAction';
import { createSerialQueue } from './serialQueue';

const AUTOPLAY_GAME: LiveCatalogueEntry = { id: 'racer', events: ['gift', 'like'], supportsAutoplay: true };
const PLAIN_GAME: LiveCatalogueEntry = { id: 'quiz', events: ['gift'] };
const MANIFESTS = { racer: AUTOPLAY_GAME, quiz: PLAIN_GAME };

/** A game folder per id: load gives the stored file (or the defaults), save replaces it. */
function rig({ files = {} as Record<string, Partial<LiveConfig>>, loadFails = false, saveFails = false } = {}) {
  const stored = new Map<string, LiveConfig>();
  for (const [id, fields] of Object.entries(files)) stored.set(id, { ...defaultLiveConfig(MANIFESTS[id as 'racer']), ...fields });
  const toasts: { message: string; icon: string; colour: string }[] = [];
  const written: string[] = [];
  const saves: { gameId: string; config: LiveConfig }[] = [];
  const effects: HotkeyActionEffects = {
    async loadLiveConfig(gameId, entry) {
      if (loadFails) throw 'The game folder cannot be read.';
      return stored.get(gameId) ?? defaultLiveConfig(entry);
    },
    async updateLiveConfig(gameId, entry, change) {
      if (saveFails) return false;
      const config = change(stored.get(gameId) ?? defaultLiveConfig(entry));
      saves.push({ gameId, config });
      stored.set(gameId, config);
      return true;
    },
    flash: (message, icon, colour) => toasts.push({ message, icon, colour }),
    translate: makeTranslator('en'),
    raiseLiveConfigWritten: (gameId) => written.push(gameId),
  };
  return { effects, stored, toasts, written, saves };
}

const RUNNING_RACER: HotkeyPageState = { running: 'racer', lastGameId: null, manifests: MANIFESTS };

describe('runHotkeyAction: the gift rail', () => {
  it.each([
    { from: undefined, action: 'railUp', to: 1.1, toast: 'Gift rail 110%' },
    { from: 1.0, action: 'railUp', to: 1.1, toast: 'Gift rail 110%' },
    { from: 2.45, action: 'railUp', to: 2.5, toast: 'Gift rail 250%' },
    { from: 2.5, action: 'railUp', to: null, toast: 'Gift rail is already at 250%' },
    { from: 0.6, action: 'railDown', to: null, toast: 'Gift rail is already at 60%' },
    { from: 0.65, action: 'railDown', to: 0.6, toast: 'Gift rail 60%' },
    { from: 1.3, action: 'railDown', to: 1.2, toast: 'Gift rail 120%' },
    { from: 7, action: 'railDown', to: 2.4, toast: 'Gift rail 240%' },
  ])('$action from $from → $to, "$toast"', async ({ from, action, to, toast }) => {
    const r = rig({ files: { racer: from === undefined ? {} : { railScale: from } } });
    if (from === undefined) r.stored.delete('racer');
    await runHotkeyAction(action, RUNNING_RACER, r.effects);
    expect(r.toasts.map((t) => t.message)).toEqual([toast]);
    expect(r.saves.map((s) => s.config.railScale)).toEqual(to === null ? [] : [to]);
    expect(r.written).toEqual(to === null ? [] : ['racer']);
    expect(r.toasts[0]).toMatchObject({ icon: 'straighten', colour: to === null ? THEME.warn : THEME.accent });
  });
});

describe('runHotkeyAction: the like goal', () => {
  it.each([
    { from: 1234, action: 'likeGoalUp', to: 2500, toast: 'Like goal 2,500' },
    { from: 1234, action: 'likeGoalDown', to: 1000, toast: 'Like goal 1,000' },
    { from: 7000, action: 'likeGoalUp', to: null, toast: 'Like goal is already 7,000' },
    { from: 7000, action: 'likeGoalDown', to: 5000, toast: 'Like goal 5,000' },
    { from: 200, action: 'likeGoalDown', to: null, toast: 'Like goal is already 200' },
    { from: 1000, action: 'likeGoalUp', to: 2500, toast: 'Like goal 2,500' },
    { from: 50, action: 'likeGoalUp', to: 200, toast: 'Like goal 200' },
  ])('$action from $from → $to, "$toast"', async ({ from, action, to, toast }) => {
    const r = rig({ files: { racer: { likeGoal: from } } });
    await runHotkeyAction(action, RUNNING_RACER, r.effects);
    expect(r.toasts.map((t) => t.message)).toEqual([toast]);
    expect(r.saves.map((s) => s.config.likeGoal)).toEqual(to === null ? [] : [to]);
    expect(r.toasts[0]).toMatchObject({ icon: 'favorite', colour: to === null ? THEME.warn : THEME.accent });
  });
});

describe('runHotkeyAction: the switches', () => {
  it.each([
    { game: 'racer', action: 'autoplay', file: { autoplay: false }, saved: { autoplay: true }, toast: ['Autoplay on', 'auto_mode', THEME.good] },
    { game: 'racer', action: 'autoplay', file: { autoplay: true }, saved: { autoplay: false }, toast: ['Autoplay off', 'auto_mode', THEME.dim] },
    { game: 'quiz', action: 'autoplay', file: {}, saved: null, toast: ['This game does not play itself.', 'block', THEME.warn] },
    { game: 'racer', action: 'neverLose', file: { neverLose: false }, saved: { neverLose: true }, toast: ['Never lose on', 'shield', THEME.good] },
    { game: 'quiz', action: 'neverLose', file: { neverLose: true }, saved: { neverLose: false }, toast: ['Never lose off', 'shield', THEME.dim] },
  ])('$action on $game with $file', async ({ game, action, file, saved, toast }) => {
    const r = rig({ files: { [game]: file } });
    await runHotkeyAction(action, { running: game, lastGameId: null, manifests: MANIFESTS }, r.effects);
    expect(r.toasts.map((t) => [t.message, t.icon, t.colour])).toEqual([toast]);
    if (saved === null) expect(r.saves).toEqual([]);
    else expect(r.saves[0].config).toMatchObject(saved);
  });

  it('autoplay on a game the catalogue does not list is refused', async () => {
    const r = rig();
    await runHotkeyAction('autoplay', { running: 'gone', lastGameId: null, manifests: MANIFESTS }, r.effects);
    expect(r.toasts.map((t) => t.message)).toEqual(['This game does not play itself.']);
    expect(r.saves).toEqual([]);
  });

  it('an unknown action does nothing and shows nothing', async () => {
    const r = rig();
    await runHotkeyAction('jump', RUNNING_RACER, r.effects);
    expect(r.toasts).toEqual([]);
    expect(r.saves).toEqual([]);
    expect(r.written).toEqual([]);
  });
});

describe('runHotkeyAction: the target game', () => {
  it.each([
    { name: 'the running game', state: { running: 'racer', lastGameId: 'quiz' }, target: 'racer' },
    { name: 'else the one launched last', state: { running: null, lastGameId: 'quiz' }, target: 'quiz' },
  ])('is $name', async ({ state, target }) => {
    const r = rig();
    await runHotkeyAction('neverLose', { ...state, manifests: MANIFESTS }, r.effects);
    expect(r.saves.map((s) => s.gameId)).toEqual([target]);
    expect(r.written).toEqual([target]);
  });

  const NAMED = { ...MANIFESTS, racer: { ...AUTOPLAY_GAME, name: 'Racer' } };
  it.each([
    { name: 'no game running or launched', state: { running: null, lastGameId: null }, manifests: MANIFESTS, loadFails: false, message: 'No game to change — start one first.' },
    { name: 'an unreadable file of a named game', state: { running: 'racer', lastGameId: null }, manifests: NAMED, loadFails: true, message: "Can't read the LIVE settings of \u2068Racer\u2069." },
    { name: 'an unreadable file of a game without a name', state: { running: 'quiz', lastGameId: null }, manifests: MANIFESTS, loadFails: true, message: "Can't read the LIVE settings of \u2068quiz\u2069." },
    { name: 'an unreadable file of a game not in the catalogue', state: { running: 'gone', lastGameId: null }, manifests: MANIFESTS, loadFails: true, message: "Can't read the LIVE settings of \u2068gone\u2069." },
  ])('$name: its toast and nothing written', async ({ state, manifests, loadFails, message }) => {
    const r = rig({ loadFails });
    await runHotkeyAction('railUp', { ...state, manifests }, r.effects);
    expect(r.toasts).toEqual([{ message, icon: 'sports_esports', colour: THEME.warn }]);
    expect(r.saves).toEqual([]);
    expect(r.written).toEqual([]);
  });

  it('a failed save: its toast, and no written event', async () => {
    const r = rig({ saveFails: true });
    await runHotkeyAction('railUp', RUNNING_RACER, r.effects);
    expect(r.toasts).toEqual([{ message: 'Could not save that change.', icon: 'error', colour: THEME.bad }]);
    expect(r.written).toEqual([]);
  });
});

describe('the action queue', () => {
  it('three railUp in a row from 1.0 give 1.1, 1.2, 1.3, each run reading the file the one before wrote', async () => {
    const r = rig({ files: { racer: { railScale: 1 } } });
    const queue = createSerialQueue();
    await Promise.all([1, 2, 3].map(() => queue.add(() => runHotkeyAction('railUp', RUNNING_RACER, r.effects))));
    expect(r.saves.map((s) => s.config.railScale)).toEqual([1.1, 1.2, 1.3]);
    expect(r.toasts.map((t) => t.message)).toEqual(['Gift rail 110%', 'Gift rail 120%', 'Gift rail 130%']);
  });

  it('runs one job at a time in arrival order, and a failing job does not stop the next', async () => {
    const queue = createSerialQueue();
    const log: string[] = [];
    let release: () => void = () => {};
    const first = queue.add(() => new Promise<void>((resolve) => (release = () => (log.push('first'), resolve()))));
    const second = queue.add(() => {
      log.push('second');
      throw new Error('boom');
    });
    const third = queue.add(async () => void log.push('third'));
    await Promise.resolve();
    expect(log).toEqual([]);
    release();
    await Promise.all([first, second, third]);
    expect(log).toEqual(['first', 'second', 'third']);
  });

  it('each run reads the page state of its own start, not of the press', async () => {
    const r = rig();
    const queue = createSerialQueue();
    const page = { current: { running: 'racer', lastGameId: null, manifests: MANIFESTS } as HotkeyPageState };
    let release: () => void = () => {};
    const gate = queue.add(() => new Promise<void>((resolve) => (release = resolve)));
    const run = queue.add(() => runHotkeyAction('neverLose', page.current, r.effects));
    page.current = { running: null, lastGameId: 'quiz', manifests: MANIFESTS };
    await Promise.resolve();
    release();
    await Promise.all([gate, run]);
    expect(r.saves.map((s) => s.gameId)).toEqual(['quiz']);
  });
});
