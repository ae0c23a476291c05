// The built page in Chromium (Debian's, never a downloaded one), served from our
// own origin with every other request blocked and a fake shell bridge injected.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { chooseLanguage } from './support/language-menu.mjs';
import { SIGNED_IN } from './support/signed-in.mjs';
import { startWorld } from './support/world.mjs';

let world;

before(async () => {
  world = await startWorld({ eventBridge: true });
});

after(async () => {
  await world?.close();
});

/** The signed-in window on one section of the settings screen, with the fonts it asked for recorded. */
async function openSettings(section, options = {}) {
  const session = await world.open('/', { storage: SIGNED_IN, ...options });
  const fonts = [];
  session.page.on('response', (response) => {
    if (response.request().resourceType() === 'font') fonts.push({ url: response.url(), status: response.status() });
  });
  await showSection(session.page, section);
  await session.page.evaluate(() => document.fonts.ready);
  return { ...session, fonts };
}

async function showSection(page, section) {
  await page.locator('[data-nav="settings"]').click();
  await page.locator(`[data-section="${section}"]`).click();
  await page.locator(`[data-settings-section="${section}"]`).waitFor();
}

/** Loaded faces per family, after asking the browser to load the ones the page uses. */
async function loadedFamilies(page) {
  return page.evaluate(async () => {
    await document.fonts.load('18px "Material Symbols Rounded"', 'keyboard');
    await document.fonts.ready;
    const loaded = {};
    for (const face of document.fonts) {
      if (face.status === 'loaded') loaded[face.family.replace(/["']/g, '')] = true;
    }
    return loaded;
  });
}

describe('the built page', () => {
  it('renders with the icon font and the text fonts from its own origin only', async () => {
    const { page, fonts, close, assertClean, shot } = await openSettings('hotkeys');
    try {
      const families = await loadedFamilies(page);
      for (const family of ['Material Symbols Rounded', 'Archivo', 'JetBrains Mono']) {
        assert.ok(families[family], `${family} did not load`);
      }
      assert.ok(!families['Golos Text'], 'the Cyrillic face loads only for Cyrillic text');
      // With the ligature each icon is one glyph about as wide as its size; as
      // plain text "backspace" would be several times wider.
      const icons = await page.$$eval('.zl-icon', (spans) =>
        spans.map((s) => ({ name: s.textContent, width: s.getBoundingClientRect().width, size: parseFloat(getComputedStyle(s).fontSize) })));
      assert.ok(icons.length >= 7, 'the frame shows its icons');
      for (const icon of icons) assert.ok(icon.width <= icon.size * 1.25, `icon ${icon.name} is ${icon.width}px wide at ${icon.size}px`);

      assert.ok(fonts.some((f) => f.url === `${world.origin}/fonts/material-symbols-rounded.woff2` && f.status === 200));
      for (const font of fonts) assert.ok(font.url.startsWith(world.origin) && font.status === 200, `font ${font.url} ${font.status}`);
      assertClean();
      await shot('page-en');
    } finally {
      await close();
    }
  });

  it("draws the start's icons from the start's font and a later screen's from the later font, each as one glyph", async () => {
    // Held at "Checking for updates", the start shows only icons of its own font, and the later
    // screens' font is not fetched, though their chunks are.
    const gate = await world.open('/', { storage: SIGNED_IN, bridge: { 'plugin:updater|check': { never: true } } });
    try {
      await gate.page.getByText('Checking for updates').waitFor();
      await gate.page.waitForFunction(() => performance.getEntriesByType('resource')
        .some((entry) => new URL(entry.name).pathname.startsWith('/assets/AppFrame-')));
      await gate.page.evaluate(() => document.fonts.ready);
      const start = await gate.page.evaluate(() => ({
        fonts: performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname).filter((path) => path.startsWith('/fonts/')),
        icons: document.querySelectorAll('.zl-icon').length,
        later: document.querySelectorAll('.zl-icon-later').length,
      }));
      assert.ok(start.icons >= 1, 'the start shows its icons');
      assert.equal(start.later, 0, 'an icon of the start is drawn from the later font');
      assert.deepEqual(start.fonts, ['/fonts/material-symbols-rounded.woff2']);
      gate.assertClean();
    } finally {
      await gate.close();
    }

    const { page, fonts, close, assertClean, shot } = await openSettings('general');
    try {
      const icons = await page.$$eval('.zl-icon', (spans) => spans.map((s) => ({
        name: s.textContent,
        later: s.classList.contains('zl-icon-later'),
        family: getComputedStyle(s).fontFamily,
        width: s.getBoundingClientRect().width,
        size: parseFloat(getComputedStyle(s).fontSize),
      })));
      const later = icons.filter((icon) => icon.later);
      assert.ok(later.length >= 5, 'the settings screen shows icons of the later font');
      assert.ok(icons.some((icon) => !icon.later), 'the window strip shows icons of the start font');
      // As a glyph an icon is about as wide as its size; as the text of its name, several times that.
      for (const icon of later) {
        assert.match(icon.family, /Material Symbols Rounded Later/, icon.name);
        assert.ok(icon.width <= icon.size * 1.25, `icon ${icon.name} is ${icon.width}px wide at ${icon.size}px`);
      }
      assert.ok(fonts.some((f) => f.url === `${world.origin}/fonts/material-symbols-later.woff2` && f.status === 200));
      assertClean();
      await shot('page-later-icons');
    } finally {
      await close();
    }
  });

  it('passes the settings to the native side at start, once the start-up choice was made', async () => {
    const { page, close } = await world.open('/', { storage: { 'zolvex.onboarded.v1': '1' } });
    try {
      assert.equal(await page.title(), 'Zolvex Larkspin');
      await page.waitForFunction(() => window.__fakeBridge.calls.some((c) => c.cmd === 'get_autostart'));
      const calls = await page.evaluate(() => window.__fakeBridge.calls);
      assert.deepEqual(calls.find((c) => c.cmd === 'set_autostart').args, { enabled: true, startMinimized: false });
      assert.deepEqual(calls.find((c) => c.cmd === 'set_window_behaviour').args, { closeToTrayEnabled: true });
      const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('zolvex.settings.v1')));
      assert.equal(stored.hotkeys.railUp, 'Control+Alt+PageUp');
    } finally {
      await close();
    }
  });

  it('starts from a first chunk without the later screens, and fetches those right after', async () => {
    const { page, close } = await world.open('/');
    try {
      const later = ['LegalAcceptance', 'SignInScreen', 'AppFrame'];
      await page.waitForFunction((names) => names.every((name) => performance.getEntriesByType('resource')
        .some((entry) => new URL(entry.name).pathname.startsWith(`/assets/${name}-`))), later);
      const entry = await page.evaluate(async () => {
        const script = document.querySelector('script[type="module"]');
        return { path: new URL(script.src).pathname, text: await (await fetch(script.src)).text() };
      });
      assert.match(entry.path, /^\/assets\/index-/);
      // The application frame's own markup is not in the first chunk.
      assert.doesNotMatch(entry.text, /"data-frame":[`"']app[`"']/, 'the frame is in the first chunk');
    } finally {
      await close();
    }
  });

  it('switches to Arabic: right to left, the Arabic font, and kept after a reload', async () => {
    const { page, close, assertClean, shot } = await openSettings('general');
    try {
      await chooseLanguage(page, 'العربية');
      await page.waitForFunction(() => document.documentElement.dir === 'rtl');
      assert.equal(await page.getAttribute('html', 'lang'), 'ar');
      assert.ok((await loadedFamilies(page))['IBM Plex Sans Arabic'], 'the Arabic text font did not load');
      await page.locator('[data-section="hotkeys"]').click();
      // Accelerators stay left to right inside the right-to-left layout.
      assert.ok(await page.getByText('Ctrl + Alt + Page Up').isVisible());
      // Pop-ups grow from the bottom left corner and sliders fill from the right.
      const { origin, track } = await page.evaluate(() => {
        const pop = Object.assign(document.createElement('div'), { className: 'zl-pop' });
        const range = Object.assign(document.createElement('input'), { type: 'range', className: 'zl-range' });
        document.body.append(pop, range);
        const values = {
          origin: getComputedStyle(pop).transformOrigin,
          track: getComputedStyle(range).getPropertyValue('--zl-range-track'),
        };
        pop.remove();
        range.remove();
        return values;
      });
      assert.match(origin, /^0px \d+(\.\d+)?px$/);
      assert.match(track, /to left/);
      await shot('page-ar');

      await page.reload();
      await page.locator('[data-frame="sidebar"]').waitFor();
      assert.equal(await page.getAttribute('html', 'dir'), 'rtl');
      assertClean();
    } finally {
      await close();
    }
  });

  it('switches to Russian: the Cyrillic text face of the page draws it, from its own origin', async () => {
    const { page, fonts, close, assertClean, shot } = await openSettings('general');
    try {
      await chooseLanguage(page, 'Русский');
      await page.waitForFunction(() => document.documentElement.lang === 'ru');
      const families = await loadedFamilies(page);
      assert.ok(families['Golos Text'], 'the Cyrillic text face did not load');
      assert.ok(fonts.some((f) => /\/assets\/golos-text-cyrillic-\d00-normal-[\w-]+\.woff2$/.test(f.url) && f.status === 200), 'served from the page');
      // The heading (800) and the body text (400) each have their own weight of the face.
      const weights = await page.evaluate(() => [...document.fonts].filter((f) => f.family.replace(/["']/g, '') === 'Golos Text' && f.status === 'loaded').map((f) => f.weight));
      assert.ok(weights.includes('400') && weights.some((w) => Number(w) >= 700), `weights ${weights}`);
      await shot('page-ru');
      assertClean();
    } finally {
      await close();
    }
  });

  it('with reduced motion shows screens without their entrance and moves nothing on hover', async () => {
    const transformOnHover = async (page, selector) => {
      await page.hover(selector);
      await page.waitForTimeout(300);
      return page.$eval(selector, (el) => getComputedStyle(el).transform);
    };
    const reduced = await openSettings('hotkeys', { reducedMotion: 'reduce' });
    const normal = await openSettings('hotkeys');
    try {
      assert.equal(await reduced.page.$eval('.zl-page', (el) => getComputedStyle(el).animationName), 'none');
      assert.notEqual(await normal.page.$eval('.zl-page', (el) => getComputedStyle(el).animationName), 'none');
      // The hotkey recorders are hairline buttons; the problem report's send button, with a
      // message typed, is the primary one.
      for (const { section, selector } of [{ section: 'hotkeys', selector: '.zl-btn-ghost' }, { section: 'report', selector: '.zl-btn-primary' }]) {
        for (const { page } of [reduced, normal]) {
          await showSection(page, section);
          if (section === 'report') await page.getByRole('textbox', { name: 'What went wrong' }).fill('The game froze.');
        }
        assert.equal(await transformOnHover(reduced.page, selector), 'none', `${selector} moved`);
        assert.notEqual(await transformOnHover(normal.page, selector), 'none', `${selector} did not lift`);
      }
    } finally {
      await reduced.close();
      await normal.close();
    }
  });
});
