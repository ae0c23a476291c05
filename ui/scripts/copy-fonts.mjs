// Writes the icon font to the fixed path the page and the stylesheet name:
// /fonts/material-symbols-rounded.woff2 (public/ is copied into dist/ as is).
// The page's builds get the font subset to the icons their sources name
// (scripts/icon-names.mjs, scripts/subset-icon-font.py); with --full (the
// development server, whose sources change while it runs) the whole font.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { collectIconNames } from './icon-names.mjs';
import { PYTHON } from './python.mjs';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const source = require.resolve('@material-symbols/font-400/material-symbols-rounded.woff2');
const targetDir = join(here, '..', 'public', 'fonts');
const target = join(targetDir, 'material-symbols-rounded.woff2');
mkdirSync(targetDir, { recursive: true });
if (process.argv.includes('--full')) {
  copyFileSync(source, target);
} else {
  const names = collectIconNames(join(here, '..', 'src'));
  execFileSync(PYTHON, [join(here, 'subset-icon-font.py'), source, target, ...names], { stdio: 'inherit' });
}
