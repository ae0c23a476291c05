// The theme measured in Chromium: the keyboard focus ring, the narrow tools cards
// and the stage backdrop.
// CTest timeout: 120
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { startWorld } from './support/world.mjs';

let world;
before(async () => {
  world = await startWorld();
});
after(async () => {
  await world?.close();
});

const RING = 'rgba(91, 127, 224, 0.18) 0px 0px 0px 5px';
const readRing = (page, selector) => page.$eval(selector, (el) => {
  const style = getComputedStyle(el);
  return { outline: `${style.outlineWidth} ${style.outlineStyle} ${style.outlineColor}`, shadow: style.boxShadow };
});
const OUTLINE = '2px solid rgb(138, 166, 232)';
/** The ring once the element's shadow transition has run. */
async function ring(page, selector) {
  await page.waitForFunction(([sel, shadow]) => getComputedStyle(document.querySelector(sel)).boxShadow === shadow,
    [selector, RING], { timeout: 2000 }).catch(() => {});
  return readRing(page, selector);
}

describe('the theme', () => {
  it('keeps the keyboard focus ring on primary and hovered ghost buttons and on cards', async () => {
    const s = await world.harness('ThemeSamples', {}, { reducedMotion: 'reduce' });
    try {
      await s.page.waitForSelector('.zl-btn-primary');
      await s.page.keyboard.press('Tab');
      assert.equal(await s.page.evaluate(() => document.activeElement.className), 'zl-btn-primary');
      assert.deepEqual(await ring(s.page, '.zl-btn-primary'), { outline: OUTLINE, shadow: RING });
      await s.page.hover('.zl-btn-ghost');
      await s.page.keyboard.press('Tab');
      assert.deepEqual(await ring(s.page, '.zl-btn-ghost'), { outline: OUTLINE, shadow: RING });
      await s.page.hover('.zl-card');
      await s.page.keyboard.press('Tab');
      assert.deepEqual(await ring(s.page, '.zl-card'), { outline: OUTLINE, shadow: RING });
      await s.shot('theme-focus');
      // A click is no keyboard focus: no ring.
      await s.page.click('.zl-btn-primary');
      assert.notEqual((await readRing(s.page, '.zl-btn-primary')).outline, OUTLINE);
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('stacks the field rows of a card 460 px wide or less, padding included, and keeps content-sized cards their size', async () => {
    const s = await world.harness('ThemeSamples');
    try {
      await s.page.waitForFunction(() => document.querySelector('#narrow')?.hasAttribute('data-zl-narrow'));
      const measured = await s.page.$$eval('.zl-tools-card', (cards) => cards.map((card) => ({
        id: card.id,
        width: Math.round(card.getBoundingClientRect().width),
        direction: getComputedStyle(card.querySelector('.zl-tools-fieldrow')).flexDirection,
      })));
      const byId = Object.fromEntries(measured.map((m) => [m.id, m]));
      assert.deepEqual([byId.wide.direction, byId.narrow.direction], ['row', 'column']);
      for (const id of ['flex-item', 'inline-block']) {
        assert.ok(byId[id].width > 100, `${id} collapsed to ${byId[id].width}px`);
      }
      s.assertClean();
    } finally {
      await s.close();
    }
  });

  it('draws the stage backdrop ellipses at 70 % x 55 % at (12 %, 0 %) and 60 % x 50 % at (92 %, 12 %) of the stage', async () => {
    const s = await world.harness('ThemeSamples', {}, { reducedMotion: 'reduce' });
    try {
      await s.page.waitForSelector('.zl-stage');
      const ellipses = await s.page.$eval('.zl-stage', (stage) => {
        const box = stage.getBoundingClientRect();
        const layer = getComputedStyle(stage, '::before');
        const left = parseFloat(layer.left);
        const top = parseFloat(layer.top);
        const width = box.width - left - parseFloat(layer.right);
        const height = box.height - top - parseFloat(layer.bottom);
        const round = (n) => Math.round(n * 10) / 10 + 0;
        return [...layer.backgroundImage.matchAll(/radial-gradient\(([\d.]+)% ([\d.]+)% at ([\d.]+)% ([\d.]+)(?:%|px)/g)]
          .map(([, w, h, x, y]) => [
            round((w / 100) * width / box.width * 100),
            round((h / 100) * height / box.height * 100),
            round((left + (x / 100) * width) / box.width * 100),
            round((top + (y / 100) * height) / box.height * 100),
          ]);
      });
      assert.deepEqual(ellipses, [[70, 55, 12, 0], [60, 50, 92, 12]]);
      s.assertClean();
    } finally {
      await s.close();
    }
  });
});
