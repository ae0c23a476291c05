import { afterEach, describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { installFakeBridge, removeFakeBridge } from '../../testing/fakeBridge';
import { RACER } from './__fixtures__/catalogue';
import { defaultLiveConfig } from './defaultLiveConfig';
import { liveConfigText, loadLiveConfig, restampLiveConfigLanguage, saveLiveConfig } from './liveConfigFile';
import { mergeLiveConfig } from './mergeLiveConfig';

afterEach(() => {
  removeFakeBridge();
  localStorage.clear();
  vi.restoreAllMocks();
});

/** A fake native side holding one file text per game; a text starting "!" is a failed read. */
function gameFiles(files: Record<string, string | null>, writeFails = false) {
  const bridge = installFakeBridge({
    read_game_live_config: (args) => {
      const text = files[String(args?.gameId)];
      if (typeof text === 'string' && text.startsWith('!')) throw text.slice(1);
      return text ?? null;
    },
    write_game_live_config: (args) => {
      if (writeFails) throw 'could not write the file';
      files[String(args?.gameId)] = String(args?.json);
      return null;
    },
  });
  const writes = () => bridge.calls.filter((call) => call.cmd === 'write_game_live_config').map((call) => call.args);
  const reads = () => bridge.calls.filter((call) => call.cmd === 'read_game_live_config').map((call) => call.args?.gameId);
  return { files, writes, reads };
}

describe('loadLiveConfig', () => {
  it.each<[string, string | null, boolean]>([
    ['a file holding null gives the defaults, not rewritten', 'null', false],
    ['a missing file gives the defaults, written', null, true],
    ['an empty file gives the defaults, written', '', true],
    ['text that is not JSON gives the defaults, written', '{oops', true],
    ['a nameless gift gives the defaults, written', '{"gifts":[{"coins":5}]}', true],
  ])('%s', async (_name, text, written) => {
    const fake = gameFiles({ racer: text });
    await expect(loadLiveConfig('racer', RACER)).resolves.toEqual(defaultLiveConfig(RACER));
    expect(fake.writes()).toEqual(written ? [{ gameId: 'racer', json: liveConfigText(defaultLiveConfig(RACER)) }] : []);
  });

  it('writes a readable file back as normalised when normalising changed a value', async () => {
    const fake = gameFiles({ racer: '{"railScale":9,"likeGoal":0,"gifts":[{"giftName":"Panda","coins":300}]}' });
    const config = await loadLiveConfig('racer', RACER);
    expect([config.railScale, config.gifts.map((gift) => gift.giftName)]).toEqual([2.5, ['Panda', 'Rose', 'Lion', 'Galaxy']]);
    expect(fake.writes()).toEqual([{ gameId: 'racer', json: liveConfigText(config) }]);
    const again = fake.writes().length;
    await expect(loadLiveConfig('racer', RACER)).resolves.toEqual(config);
    expect(fake.writes()).toHaveLength(again);
  });

  it('leaves a file that is already normal as it is, whatever its key order or language', async () => {
    const normal = mergeLiveConfig(defaultLiveConfig(RACER), RACER);
    const reversed = Object.fromEntries(Object.entries({ ...normal, language: 'de' }).reverse());
    const fake = gameFiles({ racer: JSON.stringify(reversed) });
    await expect(loadLiveConfig('racer', RACER)).resolves.toEqual(normal);
    expect(fake.writes()).toEqual([]);
  });

  it('leaves the default file it has just written alone on the next read', async () => {
    const fake = gameFiles({ racer: null });
    const first = await loadLiveConfig('racer', RACER);
    expect(fake.writes()).toHaveLength(1);
    await expect(loadLiveConfig('racer', RACER)).resolves.toMatchObject(first);
    expect(fake.writes()).toHaveLength(1);
  });

  it.each<[string, Record<string, unknown>, boolean]>([
    ['a normal file: kept, nothing written', {}, false],
    ['a value out of range: written as normalised, the game\'s keys still in it', { railScale: 9 }, true],
  ])('keeps the keys the game wrote into its file: %s', async (_name, change, written) => {
    const gameOwn = { bestRun: 4200, tutorial: { seen: true } };
    const stored = { ...defaultLiveConfig(RACER), ...gameOwn, ...change, language: 'en' };
    const fake = gameFiles({ racer: JSON.stringify(stored, null, 2) });
    const config = await loadLiveConfig('racer', RACER);
    expect(config).toMatchObject(gameOwn);
    expect(fake.writes()).toHaveLength(written ? 1 : 0);
    expect(JSON.parse(fake.files.racer ?? '')).toMatchObject(gameOwn);
  });

  it('rejects with the read command\'s text', async () => {
    gameFiles({ racer: '!That game is not installed.' });
    await expect(loadLiveConfig('racer', RACER)).rejects.toBe('That game is not installed.');
  });

  it('keeps the user\'s gift order through a load and a save', async () => {
    const fake = gameFiles({ racer: JSON.stringify({ gifts: [{ giftName: 'Galaxy' }, { giftName: 'Rose' }, { giftName: 'Lion' }] }) });
    await saveLiveConfig('racer', await loadLiveConfig('racer', RACER));
    const again = await loadLiveConfig('racer', RACER);
    expect(again.gifts.map((gift) => gift.giftName)).toEqual(['Galaxy', 'Rose', 'Lion']);
    expect(JSON.parse(fake.files.racer ?? '').gifts.map((gift: { giftName: string }) => gift.giftName)).toEqual(['Galaxy', 'Rose', 'Lion']);
  });
});

describe('saveLiveConfig', () => {
  it('writes the stored language and answers true', async () => {
    localStorage.setItem(STORAGE_KEYS.language, 'pt');
    const fake = gameFiles({});
    await expect(saveLiveConfig('racer', defaultLiveConfig(RACER))).resolves.toBe(true);
    expect(JSON.parse(fake.files.racer ?? '').language).toBe('pt');
  });

  it('answers false when the write fails', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    gameFiles({}, true);
    await expect(saveLiveConfig('racer', defaultLiveConfig(RACER))).resolves.toBe(false);
  });

  it('answers false outside the desktop application', async () => {
    await expect(saveLiveConfig('racer', defaultLiveConfig(RACER))).resolves.toBe(false);
  });
});

describe('restampLiveConfigLanguage', () => {
  // Out-of-range values a restamp must leave alone.
  const fileA = JSON.stringify({ version: 1, railScale: 9, likeGoal: -4, language: 'en', death: { seconds: 999 } }, null, 2);
  const fileC = JSON.stringify({ startScore: 1.5, gifts: [{ coins: 5 }] }, null, 2);

  it('rewrites only "language", skips unreadable files and goes past a failed read', async () => {
    localStorage.setItem(STORAGE_KEYS.language, 'ar');
    const fake = gameFiles({ A: fileA, B: '{not json', C: fileC, D: '!installed.json is unreadable', E: '{}' });
    await restampLiveConfigLanguage(['A', 'B', 'C', 'D', 'E']);
    expect(fake.reads()).toEqual(['A', 'B', 'C', 'D', 'E']);
    expect(fake.writes().map((write) => write?.gameId)).toEqual(['A', 'C', 'E']);
    expect(JSON.parse(fake.files.E ?? '')).toEqual({ language: 'ar' });
    expect(fake.files.A).toBe(fileA.replace('"language": "en"', '"language": "ar"'));
    expect(fake.files.C).toBe(`${fileC.slice(0, -2)},\n  "language": "ar"\n}`);
    expect(fake.files.B).toBe('{not json');
  });

  it.each([
    ['a missing file', null],
    ['a file holding null', 'null'],
    ['a file holding a number', '42'],
    ['a file holding a list', '[1,2]'],
  ])('skips %s and goes on', async (_name, text) => {
    const fake = gameFiles({ A: text, B: '{}' });
    await restampLiveConfigLanguage(['A', 'B']);
    expect(fake.writes().map((write) => write?.gameId)).toEqual(['B']);
  });

  it('does not normalise what it rewrites', async () => {
    const stored = { railScale: 9, gifts: [{ coins: 1 }] };
    const fake = gameFiles({ A: JSON.stringify(stored) });
    await restampLiveConfigLanguage(['A']);
    expect(JSON.parse(fake.files.A ?? '')).toEqual({ ...stored, language: 'en' });
    expect(() => mergeLiveConfig(stored, RACER)).toThrow();
  });
});
