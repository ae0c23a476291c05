import { iconNameLiterals, splitIconNames, type IconChunk } from '../../scripts/icon-names.mjs';

// The icon font is subset to these literals at build time: a name the
// collector misses renders as plain text on the page.
describe('iconNameLiterals', () => {
  it.each([
    ['a JSX attribute', '<Icon name="keyboard" size={20} />', ['keyboard']],
    ['a single-quoted table value', "const rows = [{ icon: 'backspace' }, { icon: 'check_circle' }];", ['backspace', 'check_circle']],
    ['a template literal without substitutions', 'const spin = `progress_activity`;', ['progress_activity']],
    ['a conditional prop', "icon={open ? 'expand_less' : 'expand_more'}", ['expand_less', 'expand_more']],
    ['names with digits', "const q = ['filter_9_plus', '10k'];", ['filter_9_plus', '10k']],
    ['several literals on one line', `f("error", 'warning', \`info\`)`, ['error', 'warning', 'info']],
    ['text that cannot be an icon name', `t("Sign in"); t('zolvex.settings'); t("Error")`, []],
    ['a template literal with a substitution', 'const n = `${base}_filled`;', []],
    ['after a comment with an apostrophe', "// the page's icon\n<Icon name=\"search\" />", ['search']],
    ['between templates with substitutions', "a(`1px ${x}`); b('notifications'); c(`2px ${y}`);", ['notifications']],
    ['in a string holding //', "const u = 'http://x'; f('refresh');", ['refresh']],
  ])('%s', (_, text, expected) => {
    expect([...iconNameLiterals(text)].sort()).toEqual([...expected].sort());
  });
});

// A build's chunks: the start page's entry, what it imports statically (in a cycle, and two
// levels down), a later screen and the chunk only it imports, and the e2e harness's entry.
const chunk = (fileName: string, imports: string[], moduleIds: string[], entry?: string): IconChunk => ({
  fileName, isEntry: entry !== undefined, facadeModuleId: entry ?? null, imports, moduleIds,
});
const CHUNKS = [
  chunk('index.js', ['shared.js'], ['main.tsx', 'gate.tsx'], 'index.html'),
  chunk('shared.js', ['deep.js', 'index.js'], ['strip.tsx']),
  chunk('deep.js', [], ['deep.ts']),
  chunk('Settings.js', ['settingsKit.js', 'shared.js'], ['settings.tsx']),
  chunk('settingsKit.js', [], ['row.tsx']),
  chunk('harness.js', ['shared.js'], ['fixture.tsx'], 'harness.html'),
];
const NAMES: Record<string, string[]> = {
  'main.tsx': ['home'], 'gate.tsx': ['close', 'check'], 'strip.tsx': ['minimize'], 'deep.ts': ['wifi_off'],
  'settings.tsx': ['close', 'tune'], 'row.tsx': ['toggle_on', 'check'], 'fixture.tsx': ['science'],
};

describe('splitIconNames', () => {
  const split = splitIconNames(CHUNKS, 'index.html', (id) => NAMES[id] ?? []);
  it.each([
    ['the start entry\'s own module', 'home', 'start'],
    ['a chunk the entry imports statically', 'minimize', 'start'],
    ['two static imports down', 'wifi_off', 'start'],
    ['a later screen', 'tune', 'later'],
    ['a chunk only a later screen imports', 'toggle_on', 'later'],
    ['used by the start and a later screen', 'close', 'start'],
    ['used by the start and a chunk only a later screen imports', 'check', 'start'],
    ['another entry (the harness)', 'science', 'later'],
  ])('%s', (_, name, font) => {
    expect(split.start.includes(name)).toBe(font === 'start');
    expect(split.later.includes(name)).toBe(font === 'later');
  });

  it('names each icon once, sorted, and refuses a build without the start entry', () => {
    expect(split).toEqual({ start: ['check', 'close', 'home', 'minimize', 'wifi_off'], later: ['science', 'toggle_on', 'tune'] });
    expect(() => splitIconNames(CHUNKS, 'other.html', () => [])).toThrow(/no entry chunk/);
  });
});
