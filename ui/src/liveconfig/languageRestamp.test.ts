import { afterEach, describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../shared/storageKeys';
import { installFakeBridge, removeFakeBridge } from '../testing/fakeBridge';
import { chooseLanguageAndRestamp, installedGameIds } from './languageRestamp';

afterEach(() => {
  removeFakeBridge();
  localStorage.clear();
});

describe('installedGameIds', () => {
  it('keeps the games that are not "not_installed", in list order', () => {
    const games = [
      { id: 'b', state: 'installed' },
      { id: 'a', state: 'not_installed' },
      { id: 'c', state: 'update_available' },
      { id: 'd', state: 'downloading' },
    ];
    expect(installedGameIds(games)).toEqual(['b', 'c', 'd']);
  });
});

describe('chooseLanguageAndRestamp', () => {
  it('stores the language before any file is read, then stamps it into every given game', async () => {
    const seenLanguage: (string | null)[] = [];
    const files: Record<string, string> = { g1: '{"likeGoal":5}', g2: '{}' };
    const bridge = installFakeBridge({
      read_game_live_config: (args) => {
        seenLanguage.push(localStorage.getItem(STORAGE_KEYS.language));
        return files[String(args?.gameId)];
      },
      write_game_live_config: (args) => {
        files[String(args?.gameId)] = String(args?.json);
        return null;
      },
    });
    await chooseLanguageAndRestamp('tr', Promise.resolve(['g1', 'g2']));
    expect(seenLanguage).toEqual(['tr', 'tr']);
    expect(bridge.calls.map((call) => `${call.cmd} ${call.args?.gameId}`)).toEqual([
      'read_game_live_config g1',
      'write_game_live_config g1',
      'read_game_live_config g2',
      'write_game_live_config g2',
    ]);
    expect(JSON.parse(files.g1)).toEqual({ likeGoal: 5, language: 'tr' });
  });

  it('still stores the language when the ids cannot be had', async () => {
    await expect(chooseLanguageAndRestamp('ru', Promise.reject(new Error('no list')))).resolves.toBeUndefined();
    expect(localStorage.getItem(STORAGE_KEYS.language)).toBe('ru');
  });
});
