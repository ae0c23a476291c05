// The accessibility check of every screen the e2e tests look at (world.mjs runs it with
// each s.shot): axe-core over the page as it is; a serious or critical violation fails,
// except colour contrast between two of the theme's own colours (src/theme/theme.ts, or
// one of them laid translucently over another, as the tinted rows and buttons are), which
// the theme keeps; those findings are written to a11y-contrast.jsonl in the artifacts folder.
import { appendFileSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import axe from 'axe-core';

const THEME_FILE = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'src', 'theme', 'theme.ts');
/** The theme's colours, with white, the text colour of its filled buttons. */
export const THEME_COLOURS = new Set([...readFileSync(THEME_FILE, 'utf8').matchAll(/'(#[0-9a-f]{6})'/gi)].map(([, c]) => c.toLowerCase()).concat('#ffffff'));

const BLOCKING = new Set(['serious', 'critical']);

// axe waits on timers; under Playwright's clock page time may stand still, so axe gets the
// browser's own timers (kept by the clock as __pwClock.builtins) and the page's time is left alone.
// The source is evaluated once per document (a reload or a new page brings a fresh one), not
// once per check: it is half a megabyte of script, and the checks run on every screen shot.
const AXE_SOURCE = `(function (setTimeout, clearTimeout, setInterval, clearInterval) {
${axe.source}
}).apply(window, ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval']
  .map((name) => (window.__pwClock?.builtins ?? window)[name].bind(window)));`;

const channels = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
const THEME_CHANNELS = [...THEME_COLOURS].map(channels);

/** A theme colour, or one theme colour over another at some opacity (to the rounding of a channel). */
export function isThemeColour(hex) {
  const text = String(hex).toLowerCase();
  if (!/^#[0-9a-f]{6}$/.test(text)) return false;
  if (THEME_COLOURS.has(text)) return true;
  const seen = channels(text);
  return THEME_CHANNELS.some((top) => THEME_CHANNELS.some((base) => {
    const span = top.map((value, i) => value - base[i]);
    const norm = span.reduce((sum, d) => sum + d * d, 0);
    if (norm === 0) return false;
    const alpha = span.reduce((sum, d, i) => sum + d * (seen[i] - base[i]), 0) / norm;
    return alpha > 0 && alpha < 1 && seen.every((value, i) => Math.abs(base[i] + alpha * span[i] - value) <= 2.5);
  }));
}

const themeOwnContrast = (node) => {
  const data = node.any.find((check) => check.id === 'color-contrast')?.data;
  return data && isThemeColour(data.fgColor) && isThemeColour(data.bgColor) ? data : null;
};

/** Runs axe on the page; answers the blocking violations, each as one readable line. */
export async function accessibilityFaults(page, screen, artifacts) {
  // Only the violations are collected: the passing checks' nodes are never read and cost as much again.
  const { violations } = await page.evaluate(async (source) => {
    if (!window.axe) (0, eval)(source);
    return window.axe.run(document, { resultTypes: ['violations'] });
  }, AXE_SOURCE);
  const faults = [];
  for (const violation of violations) {
    if (!BLOCKING.has(violation.impact)) continue;
    for (const node of violation.nodes) {
      const kept = violation.id === 'color-contrast' ? themeOwnContrast(node) : null;
      if (kept) {
        appendFileSync(join(artifacts, 'a11y-contrast.jsonl'), `${JSON.stringify({
          screen, target: node.target.join(' '), fg: kept.fgColor, bg: kept.bgColor, ratio: kept.contrastRatio,
          expected: kept.expectedContrastRatio, text: node.html.slice(0, 120),
        })}\n`);
        continue;
      }
      faults.push(`${violation.id} (${violation.impact}) at ${node.target.join(' ')}: ${node.failureSummary?.replace(/\s+/g, ' ') ?? violation.help}`);
    }
  }
  return faults;
}
