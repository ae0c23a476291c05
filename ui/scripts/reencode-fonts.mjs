// A build plugin: the text fonts the stylesheet names (woff2 files emitted
// into assets/) are written again smaller by scripts/reencode-fonts.py, which
// checks that every glyph, metric and layout table stays byte for byte the same.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { fontCacheKey, readFontCache, writeFontCache } from './font-cache.mjs';
import { PYTHON } from './python.mjs';

const script = join(dirname(fileURLToPath(import.meta.url)), 'reencode-fonts.py');

/** The Vite plugin (build only; the development server serves the fonts as they are). */
export function reencodeFonts() {
  return {
    name: 'zl-reencode-fonts',
    apply: 'build',
    generateBundle(_options, bundle) {
      const all = Object.values(bundle).filter((file) => file.type === 'asset' && file.fileName.endsWith('.woff2'));
      // A font written before (by another build of the page) is taken as it was written.
      const scriptText = readFileSync(script);
      const fonts = [];
      for (const font of all) {
        const key = fontCacheKey(scriptText, Buffer.from(font.source));
        const kept = readFontCache(key, ['.woff2']);
        if (kept) font.source = kept['.woff2'];
        else fonts.push({ font, key });
      }
      if (fonts.length === 0) return;
      const work = mkdtempSync(join(tmpdir(), 'zl-fonts-'));
      try {
        const paths = fonts.map(({ font }, i) => {
          const path = join(work, `${i}.woff2`);
          writeFileSync(path, font.source);
          return path;
        });
        execFileSync(PYTHON, [script, ...paths], { stdio: 'inherit' });
        fonts.forEach(({ font, key }, i) => {
          font.source = readFileSync(paths[i]);
          writeFontCache(key, { '.woff2': font.source });
        });
      } finally {
        rmSync(work, { recursive: true, force: true });
      }
    },
  };
}
