// The font scripts' results, kept by what they were made from (the script, its
// input font and its arguments), so that another build of the same page (the
// e2e build, the full-stack launcher's) takes them instead of running the same
// Python again. They live beside the installed packages, in node_modules/.cache/zl-fonts.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const DIR = join(dirname(fileURLToPath(import.meta.url)), '..', 'node_modules', '.cache', 'zl-fonts');

/** The key of one result: a hash over every part it was made from (buffers or strings). */
export function fontCacheKey(...parts) {
  const hash = createHash('sha256');
  for (const part of parts) {
    const bytes = typeof part === 'string' ? Buffer.from(part) : part;
    hash.update(`${bytes.length}:`).update(bytes);
  }
  return hash.digest('hex');
}

/** The kept result of `key` (its files by suffix), or null when none is kept. */
export function readFontCache(key, suffixes) {
  try {
    return Object.fromEntries(suffixes.map((suffix) => [suffix, readFileSync(join(DIR, key + suffix))]));
  } catch {
    return null;
  }
}

/** Keeps the result of `key` ({ suffix: bytes }); each file is written whole or not at all. */
export function writeFontCache(key, files) {
  mkdirSync(DIR, { recursive: true });
  for (const [suffix, bytes] of Object.entries(files)) {
    const path = join(DIR, key + suffix);
    const partial = `${path}.${process.pid}.part`;
    writeFileSync(partial, bytes);
    renameSync(partial, path);
  }
}
