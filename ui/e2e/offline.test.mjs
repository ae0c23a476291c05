// The offline strip and the error screen, driven by the browser's connection state.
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

const STRIP = 'wifi_off No internet connection · Installed games still play. Store, updates and sign-in need a connection.';
// Going offline also cuts the test server, so the faces a screen uses are loaded before (the
// shell serves them from the program itself).
const loadFaces = (s) => s.page.evaluate(() => Promise.all(
  ['500 13px Archivo', '600 13px Archivo', '700 14px Archivo', '800 22px Archivo'].map((face) => document.fonts.load(face))));
const breakRendering = (s) => s.page.evaluate(() => window.__harness.exposed.breakRendering());
const disarm = (s) => s.page.evaluate(() => window.__harness.exposed.disarm());
// The error screen writes the error to the console on purpose.
const withoutRenderErrorLines = (errors) => errors.filter((e) => !e.includes('Forced rendering error') && !e.startsWith('[launcher] fatal render error'));
// While offline the browser logs its own line for each request it could not make (a font file, a check).
const withoutOfflineLines = (errors) => errors.filter((e) => e !== 'Failed to load resource: net::ERR_INTERNET_DISCONNECTED');

describe('offline', () => {
  it('the bottom strip comes and goes with the connection, in English whatever the language', async () => {
    const s = await world.open('/', { storage: { 'zolvex.lang.v1': 'es', 'zolvex.legal.accepted.v1': '2026-08-16' } });
    try {
      const strip = s.page.locator('[data-frame="offline-banner"]');
      await s.page.getByRole('button', { name: /^Language: / }).waitFor();
      assert.equal(await strip.count(), 0);
      await loadFaces(s);
      await s.setOffline(true);
      await strip.waitFor();
      assert.equal(await strip.textContent(), STRIP);
      const look = await strip.evaluate((el) => {
        const style = getComputedStyle(el);
        return [style.backgroundColor, style.color, style.fontSize, style.fontWeight];
      });
      assert.deepEqual(look, ['rgb(122, 47, 28)', 'rgb(255, 236, 228)', '13px', '600']);
      const { y, height } = await strip.boundingBox();
      assert.equal(y + height, 800);
      await s.shot('offline-strip');
      await s.setOffline(false);
      await strip.waitFor({ state: 'detached' });
      assert.deepEqual(withoutOfflineLines(s.errors), []);
      assert.deepEqual(s.blocked, []);
    } finally {
      await s.close();
    }
  });

  it('a rendering error shows "Something went wrong" with "Reload" and the folded details', async () => {
    const s = await world.harness('RenderError');
    try {
      const { page } = s;
      await page.getByText('The window renders.').waitFor();
      await breakRendering(s);
      await page.getByRole('heading', { name: 'Something went wrong' }).waitFor();
      assert.equal(await page.locator('[data-error-icon] .zl-icon').textContent(), 'warning');
      // The window keeps its strip: minimise, maximise and close, and a place to drag it by.
      for (const name of ['Minimise', 'Maximise', 'Close']) await page.getByRole('button', { name, exact: true }).waitFor();
      assert.ok((await page.locator('[data-frame=error-screen] [data-zolvex-drag-region]').count()) > 0);
      const details = page.getByText('Details');
      await details.waitFor();
      assert.equal(await page.getByText('Forced rendering error').isVisible(), false);
      await details.click();
      await page.getByText('Forced rendering error').waitFor();
      // The error's own text (English) keeps its direction inside a right-to-left page.
      assert.equal(await page.getByText('Forced rendering error').getAttribute('dir'), 'auto');
      assert.ok(s.errors.some((e) => e.startsWith('[launcher] fatal render error')));
      await s.shot('error-screen-fatal');
      await disarm(s);
      await page.getByRole('button', { name: 'Reload' }).click();
      await page.getByText('The window renders.').waitFor();
      assert.deepEqual(withoutRenderErrorLines(s.errors), []);
      assert.deepEqual(s.blocked, []);
    } finally {
      await s.close();
    }
  });

  it('forced while offline it shows "No internet connection" and restores the window when back online', async () => {
    const s = await world.harness('RenderError');
    try {
      const { page } = s;
      await page.getByText('The window renders.').waitFor();
      await loadFaces(s);
      await s.setOffline(true);
      await breakRendering(s);
      await page.getByRole('heading', { name: 'No internet connection' }).waitFor();
      assert.equal(await page.locator('[data-error-icon] .zl-icon').textContent(), 'wifi_off');
      await page.getByRole('button', { name: 'Try again' }).waitFor();
      await s.shot('error-screen-offline');
      await disarm(s);
      await s.setOffline(false);
      await page.getByText('The window renders.').waitFor();
      assert.deepEqual(withoutOfflineLines(withoutRenderErrorLines(s.errors)), []);
      assert.deepEqual(s.blocked, []);
    } finally {
      await s.close();
    }
  });
});
