// The candidate icon names of the page's sources: every string literal
// ('…', "…" or a `…` without substitutions) shaped like an icon's ligature
// name (lower-case letters, digits and "_"). Icon names travel as props and
// table values, so every literal counts; the subset step keeps those that
// name a glyph of the icon font.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const LITERAL = /'([^'\\\n]*)'|"([^"\\\n]*)"|`([^`\\$]*)`/g;
const ICON_NAME = /^[a-z0-9_]+$/;

/** The icon-shaped string literals of one source text. */
export function iconNameLiterals(text) {
  const names = new Set();
  for (const match of text.matchAll(LITERAL)) {
    const value = match[1] ?? match[2] ?? match[3];
    if (ICON_NAME.test(value)) names.add(value);
  }
  return names;
}

/** The icon-shaped literals of every .ts/.tsx/.js/.jsx file under `folder`, tests excluded. */
export function collectIconNames(folder) {
  const names = new Set();
  for (const entry of readdirSync(folder, { withFileTypes: true, recursive: true })) {
    if (!entry.isFile() || !/\.(ts|tsx|js|jsx)$/.test(entry.name) || /\.test\./.test(entry.name)) continue;
    for (const name of iconNameLiterals(readFileSync(join(entry.parentPath, entry.name), 'utf8'))) names.add(name);
  }
  return [...names].sort();
}
