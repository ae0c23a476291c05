import { iconNameLiterals } from '../../scripts/icon-names.mjs';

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
  ])('%s', (_, text, expected) => {
    expect([...iconNameLiterals(text)].sort()).toEqual([...expected].sort());
  });
});
