// Copies the icon font to the fixed path the page and the stylesheet name:
// /fonts/material-symbols-rounded.woff2 (public/ is copied into dist/ as is).
import { createRequire } from 'node:module';
import { copyFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const source = require.resolve('@material-symbols/font-400/material-symbols-rounded.woff2');
const targetDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'public', 'fonts');
mkdirSync(targetDir, { recursive: true });
copyFileSync(source, join(targetDir, 'material-symbols-rounded.woff2'));
