// The page's two icon fonts, at fixed paths the stylesheet names:
//   /fonts/material-symbols-rounded.woff2 — the icons of the modules the start loads;
//   /fonts/material-symbols-later.woff2   — the icons only the later screens use.
// A build plugin: once the chunks are known, the icon-shaped literals of each chunk's modules
// (scripts/icon-names.mjs) are split between the start and the later chunks, each font is
// subset to its names (scripts/subset-icon-font.py), and the start's names are written into the
// chunk that carries START_NAMES_MARK (components/Icon.tsx), which then draws a name from the
// start's font when the start holds it and from the later font otherwise. The development
// server serves the whole font at both paths.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { fontCacheKey, readFontCache, writeFontCache } from './font-cache.mjs';
import { iconNameLiterals, splitIconNames } from './icon-names.mjs';
import { PYTHON } from './python.mjs';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const SOURCE = require.resolve('@material-symbols/font-400/material-symbols-rounded.woff2');
const SUBSET = join(here, 'subset-icon-font.py');

export const START_FONT = 'fonts/material-symbols-rounded.woff2';
export const LATER_FONT = 'fonts/material-symbols-later.woff2';
export const START_NAMES_MARK = '__ZL_START_ICON_NAMES__';
const MARK_LITERAL = new RegExp(`(["'\`])${START_NAMES_MARK}\\1`, 'g');

/** The candidate names of one module: its source's icon-shaped literals, for page sources only. */
function sourceNames(srcDir) {
  const cache = new Map();
  return (id) => {
    if (!id.startsWith(srcDir + sep) || !/\.(ts|tsx|js|jsx)$/.test(id) || /\.test\./.test(id)) return [];
    if (!cache.has(id)) cache.set(id, iconNameLiterals(readFileSync(id, 'utf8')));
    return cache.get(id);
  };
}

/** Subsets the icon font to `names`; answers the font and the names it kept (made once per
 * script, font and names: another build of the page takes the kept result). */
function subset(work, file, names) {
  const key = fontCacheKey(readFileSync(SUBSET), readFileSync(SOURCE), names.join('\n'));
  const cached = readFontCache(key, ['.woff2', '.names']);
  if (cached) return { source: cached['.woff2'], names: cached['.names'].toString('utf8').split('\n').filter(Boolean) };
  const made = subsetNow(work, file, names);
  writeFontCache(key, { '.woff2': made.source, '.names': made.names.join('\n') });
  return made;
}

function subsetNow(work, file, names) {
  const target = join(work, file);
  const kept = execFileSync(PYTHON, [SUBSET, SOURCE, target, ...names], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return { source: readFileSync(target), names: kept.split('\n').filter(Boolean) };
}

/** The Vite plugins; `startEntry` is the start page's module id (its index.html). */
export function iconFonts({ root, startEntry }) {
  const namesOf = sourceNames(join(root, 'src'));
  let fonts = null;
  const make = (chunks) => {
    const split = splitIconNames(chunks, startEntry, namesOf);
    const work = mkdtempSync(join(tmpdir(), 'zl-icons-'));
    try {
      const start = subset(work, 'start.woff2', split.start);
      // A name the start's font holds is drawn from it, so the later font needs only the rest.
      const held = new Set(start.names);
      const later = subset(work, 'later.woff2', split.later.filter((name) => !held.has(name)));
      return { start, later };
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  };
  return [
    {
      name: 'zl-icon-fonts-serve',
      apply: 'serve',
      configureServer(server) {
        server.middlewares.use((request, response, next) => {
          const path = (request.url ?? '').split('?')[0];
          if (path !== `/${START_FONT}` && path !== `/${LATER_FONT}`) return next();
          response.setHeader('Content-Type', 'font/woff2');
          response.end(readFileSync(SOURCE));
        });
      },
    },
    {
      name: 'zl-icon-fonts',
      apply: 'build',
      buildStart() {
        fonts = null;
      },
      renderChunk(code, _chunk, _options, meta) {
        if (!code.includes(START_NAMES_MARK)) return null;
        fonts ??= make(Object.values(meta.chunks));
        return { code: code.replace(MARK_LITERAL, JSON.stringify(fonts.start.names.join(' '))), map: null };
      },
      generateBundle(_options, bundle) {
        if (!fonts) this.error(`no chunk carries ${START_NAMES_MARK}: the icon fonts were not made`);
        for (const file of Object.values(bundle)) {
          if (file.type === 'chunk' && file.code.includes(START_NAMES_MARK)) this.error(`${file.fileName} still carries ${START_NAMES_MARK}`);
        }
        this.emitFile({ type: 'asset', fileName: START_FONT, source: fonts.start.source });
        this.emitFile({ type: 'asset', fileName: LATER_FONT, source: fonts.later.source });
      },
    },
  ];
}
