// The candidate icon names of the page's sources: every string literal
// ('…', "…" or a `…` without substitutions) shaped like an icon's ligature
// name (lower-case letters, digits and "_"). Icon names travel as props and
// table values, so every literal counts; the subset step keeps those that
// name a glyph of the icon font. The page has two icon fonts: the start's,
// with the names of the modules the start loads, and the later screens'
// (splitIconNames, from the chunks of the real build).

// Comments and template literals with substitutions are matched too, and skipped, so an
// apostrophe in a comment or the text between two templates never pairs the wrong quotes.
const LITERAL = /\/\/[^\n]*|\/\*[\s\S]*?\*\/|'([^'\\\n]*)'|"([^"\\\n]*)"|`([^`\\$]*)`|`(?:[^`\\]|\\.)*`/g;
const ICON_NAME = /^[a-z0-9_]+$/;

/** The icon-shaped string literals of one source text. */
export function iconNameLiterals(text) {
  const names = new Set();
  for (const match of text.matchAll(LITERAL)) {
    const value = match[1] ?? match[2] ?? match[3];
    if (value !== undefined && ICON_NAME.test(value)) names.add(value);
  }
  return names;
}

/**
 * Splits the icon names of a built page between its two icon fonts. `chunks` are the build's
 * chunks ({ fileName, isEntry, facadeModuleId, imports, moduleIds }, imports being the chunks it
 * imports statically); the start is the chunk of `startEntry` (a module id) with every chunk it
 * imports statically, directly or not. `namesOf(moduleId)` gives the candidate names of one
 * module. A name of a start module is the start's; a name found only in other chunks (the later
 * screens) is the later font's.
 */
export function splitIconNames(chunks, startEntry, namesOf) {
  const byFile = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
  const entry = chunks.find((chunk) => chunk.isEntry && chunk.facadeModuleId === startEntry);
  if (!entry) throw new Error(`no entry chunk for ${startEntry}`);
  const start = new Set();
  const pending = [entry];
  while (pending.length > 0) {
    const chunk = pending.pop();
    if (start.has(chunk.fileName)) continue;
    start.add(chunk.fileName);
    for (const file of chunk.imports) if (byFile.has(file)) pending.push(byFile.get(file));
  }
  const startNames = new Set();
  const laterNames = new Set();
  for (const chunk of chunks) {
    const names = start.has(chunk.fileName) ? startNames : laterNames;
    for (const id of chunk.moduleIds) for (const name of namesOf(id)) names.add(name);
  }
  for (const name of startNames) laterNames.delete(name);
  return { start: [...startNames].sort(), later: [...laterNames].sort() };
}
