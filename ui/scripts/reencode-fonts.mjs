// A build plugin: the text fonts the stylesheet names (woff2 files emitted
// into assets/) are written again smaller by scripts/reencode-fonts.py, which
// checks that every glyph, metric and layout table stays byte for byte the same.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PYTHON } from './python.mjs';

const script = join(dirname(fileURLToPath(import.meta.url)), 'reencode-fonts.py');

/** The Vite plugin (build only; the development server serves the fonts as they are). */
export function reencodeFonts() {
  return {
    name: 'zl-reencode-fonts',
    apply: 'build',
    generateBundle(_options, bundle) {
      const fonts = Object.values(bundle).filter((file) => file.type === 'asset' && file.fileName.endsWith('.woff2'));
      if (fonts.length === 0) return;
      const work = mkdtempSync(join(tmpdir(), 'zl-fonts-'));
      try {
        const paths = fonts.map((font, i) => {
          const path = join(work, `${i}.woff2`);
          writeFileSync(path, font.source);
          return path;
        });
        execFileSync(PYTHON, [script, ...paths], { stdio: 'inherit' });
        fonts.forEach((font, i) => {
          font.source = readFileSync(paths[i]);
        });
      } finally {
        rmSync(work, { recursive: true, force: true });
      }
    },
  };
}
