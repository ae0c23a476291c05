// CTest timeout: 120
// Choosing another language stamps it into every installed game's LIVE configuration.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { CATALOGUE_PATH } from './support/fake-catalogue.mjs';
import { chooseLanguage } from './support/language-menu.mjs';
import { withLiveConfigFiles } from './support/live-config-files.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const file = (value) => JSON.stringify(value, null, 2);
const ALPHA = file({ version: 1, railScale: 9, likeGoal: 1000, language: 'en', death: { mode: 'back', seconds: 500 } });
const GAMMA = file({ version: 1, gifts: [{ giftName: 'Rose', coins: 1 }] });
const BETA = file({ version: 1, language: 'en' });
const installed = (id) => ({ id, name: id, version: '1.0.0', install_path: `/games/${id}` });
// The page's game list: alpha and gamma installed, beta only in the catalogue.
const CATALOGUE = { games: ['alpha', 'beta', 'gamma'].map((id) => ({ id, name: id, version: '1.0.0' })) };

describe('the sign-in screen\'s language menu', () => {
  it('rewrites each installed game\'s file with the new language and nothing else', async () => {
    const s = await world.open('/', {
      // The terms are accepted already, so the sign-in screen follows the start gate at once.
      storage: { 'zolvex.lang.v1': 'en', 'zolvex.legal.accepted.v1': '2026-08-16' },
      bridge: { list_installed_games: { value: [installed('alpha'), installed('gamma')] } },
      gameHost: { [CATALOGUE_PATH]: { json: CATALOGUE } },
    });
    try {
      await world.gameHost.waitFor(CATALOGUE_PATH, 1);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'list_installed_games'));
      const live = await withLiveConfigFiles(s, { files: { alpha: ALPHA, beta: BETA, gamma: GAMMA } });
      await chooseLanguage(s.page, 'العربية');
      await s.page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'write_game_live_config').length === 2);

      const files = await live.files();
      assert.equal(files.alpha, ALPHA.replace('"language": "en"', '"language": "ar"'));
      assert.equal(files.gamma, `${GAMMA.slice(0, -2)},\n  "language": "ar"\n}`);
      assert.equal(files.beta, BETA);
      const reads = (await s.calls('read_game_live_config')).map((c) => c.args.gameId);
      assert.deepEqual(reads, ['alpha', 'gamma']);
      assert.equal(await s.stored('zolvex.lang.v1'), 'ar');
      assert.equal(await s.page.evaluate(() => document.documentElement.dir), 'rtl');
      await s.shot('live-config-language-arabic');
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('goes past a game whose file cannot be read and restamps the games after it', async () => {
    const catalogue = { games: ['alpha', 'broken', 'gamma'].map((id) => ({ id, name: id, version: '1.0.0' })) };
    const s = await world.open('/', {
      storage: { 'zolvex.lang.v1': 'en', 'zolvex.legal.accepted.v1': '2026-08-16' },
      bridge: { list_installed_games: { value: ['alpha', 'broken', 'gamma'].map(installed) } },
      gameHost: { [CATALOGUE_PATH]: { json: catalogue } },
    });
    try {
      await world.gameHost.waitFor(CATALOGUE_PATH, 1);
      await s.page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'list_installed_games'));
      const live = await withLiveConfigFiles(s, {
        files: { alpha: ALPHA, gamma: GAMMA },
        readErrors: { broken: 'That game is not installed.' },
      });
      await chooseLanguage(s.page, 'العربية');
      await s.page.waitForFunction(() => window.__fakeBridge.calls.filter((c) => c.cmd === 'write_game_live_config').length === 2);
      const reads = (await s.calls('read_game_live_config')).map((c) => c.args.gameId);
      assert.deepEqual(reads, ['alpha', 'broken', 'gamma']);
      const files = await live.files();
      assert.equal(JSON.parse(files.alpha).language, 'ar');
      assert.equal(JSON.parse(files.gamma).language, 'ar');
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
