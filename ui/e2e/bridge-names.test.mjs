// CTest timeout: 300
// Names the bridge's stored setup gives (rule, gift and scene names, widget names, a rule's
// words, the program keys go into) drawn on Actions, Scenes, Widgets and Presets: each keeps
// its own direction, and a right-to-left override inside it cannot turn the text beside it,
// in English and in Arabic.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { SIGNED_IN } from './support/signed-in.mjs';
import { visualText } from './support/visual-text.mjs';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld({ eventBridge: true });
});
after(async () => {
  await world?.close();
});

const RLO = '\u202E';
const record = () => ({
  version: 1, token: world.eventBridge.token(), lang: 'en', activeSceneId: 'scene_main', media: [],
  actions: [
    { id: 'r_named', name: `${RLO}evil`, trigger: { type: 'gift_min', minDiamonds: 100 }, effects: {} },
    {
      id: 'r_gifts', name: '', trigger: { type: 'gift_named', giftIds: [`${RLO}Rose`, 'Lion'] }, cooldownMs: 30_000,
      effects: { text: { template: { en: `${RLO}Thanks {name}`, ar: `${RLO}Thanks {name}` } } },
    },
  ],
  scenes: [
    { id: 'scene_main', name: `${RLO}Main 2`, widgets: [{ id: 'w_top', kind: 'leaderboard', name: `${RLO}Top 3`, rect: { x: 60, y: 180, w: 400, h: 260 } }] },
    { id: 'scene_side', name: 'Side', widgets: [] },
  ],
});

async function openScreen(screen, lang) {
  const s = await world.open('/', {
    storage: { ...SIGNED_IN, 'zolvex.lang.v1': lang, 'zolvex.streamtools.mode.v1': 'advanced', 'zolvex.streamtools.screen.v1': screen },
  });
  world.eventBridge.setConfig(record());
  await s.page.locator('[data-nav="tools"]').click();
  await s.page.locator(`[data-screen-${screen}]`).waitFor();
  return s;
}

// Each place a name is drawn, and what reads there from left to right. English lines are whole
// sentences; in Arabic the name itself is checked, as the sentence around it runs the other way.
const PLACES = [
  { screen: 'actions', what: 'a rule name', at: (p) => p.locator('[data-rule-row="r_named"] [data-rule-title]'), en: 'evil', ar: 'evil' },
  { screen: 'actions', what: 'gift names in the summary', at: (p) => p.locator('[data-rule-row="r_gifts"] [data-rule-title]'), en: 'A specific gift: Rose, Lion' },
  { screen: 'actions', what: "a rule's words beside its cooldown", at: (p) => p.locator('[data-rule-row="r_gifts"] [data-rule-meta]'), en: 'Thanks Layla · at most once every 30s' },
  { screen: 'scenes', what: 'a scene name', at: (p) => p.locator('[data-scene="scene_main"] [data-scene-name]'), en: 'Main 2', ar: 'Main 2' },
  { screen: 'scenes', what: 'a box on the canvas', at: (p) => p.locator('[data-canvas-box="w_top"]'), en: 'Top 3', ar: 'Top 3' },
  { screen: 'widgets', what: "a widget's card", at: (p) => p.locator('[data-widget-card="w_top"] button[aria-expanded] strong'), en: 'Top 3', ar: 'Top 3' },
];

describe('names from the bridge on the tool screens', () => {
  for (const lang of ['en', 'ar']) {
    for (const screen of ['actions', 'scenes', 'widgets']) {
      it(`${screen} in ${lang}: each name reads in its own direction and leaves the text beside it in place`, async () => {
        const s = await openScreen(screen, lang);
        try {
          for (const place of PLACES.filter((p) => p.screen === screen && p[lang] !== undefined)) {
            const where = place.at(s.page);
            await where.waitFor();
            assert.equal(await visualText(where), place[lang], place.what);
          }
          await s.shot(`bridge-names-${screen}-${lang}`);
          s.assertClean();
        } finally {
          await s.close();
        }
      });
    }
  }

  it('presets: the program the applied rules use keeps the sentence around it in place', async () => {
    for (const lang of ['en', 'ar']) {
      const s = await openScreen('presets', lang);
      try {
        const racing = s.page.locator('[data-pack="game_racing"]');
        await racing.getByRole('button', { expanded: false }).last().click();
        await racing.getByRole('textbox').fill(`${RLO}game 2`);
        await racing.getByRole('button').first().click();
        const line = racing.locator('[data-program-in-use] > span');
        await line.waitFor();
        const shown = await visualText(line);
        if (lang === 'en') assert.equal(shown, 'The applied rules press keys into game 2.');
        else assert.ok(shown.includes('game 2') && !shown.includes('2 emag'), shown);
        await s.shot(`bridge-names-presets-${lang}`);
        s.assertClean();
      } finally {
        await s.close();
      }
    }
  });
});
