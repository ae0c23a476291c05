import { act, useState } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BrandLockup } from './BrandLockup';
import { Field } from './Field';
import { NumberBox } from './NumberBox';
import { PrimaryButton } from './PrimaryButton';
import { Section } from './Section';
import { Switch } from './Switch';
import { Toggle } from './Toggle';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLElement;

function render(node: React.ReactNode): HTMLElement {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(node));
  return host;
}

afterEach(() => {
  act(() => root?.unmount());
  host?.remove();
  root = null;
});

describe('PrimaryButton', () => {
  it.each([
    { name: 'enabled', props: {}, clicks: 1, spinner: false, grey: false },
    { name: 'busy', props: { busy: true }, clicks: 0, spinner: true, grey: true },
    { name: 'disabled', props: { disabled: true }, clicks: 0, spinner: false, grey: true },
  ])('$name', ({ props, clicks, spinner, grey }) => {
    const action = vi.fn();
    const button = render(<PrimaryButton label="Install" action={action} {...props} />).querySelector('button')!;
    act(() => button.click());
    expect(action).toHaveBeenCalledTimes(clicks);
    expect(button.querySelector('.zl-icon')?.textContent === 'progress_activity').toBe(spinner);
    expect(/#39404f|rgb\(57, ?64, ?79\)/i.test(button.style.background)).toBe(grey);
  });

  it('keeps keyboard focus while busy and when ready again', () => {
    const button = render(<PrimaryButton label="Send code" action={() => {}} />).querySelector('button')!;
    button.focus();
    act(() => root!.render(<PrimaryButton label="Send code" action={() => {}} busy />));
    expect(document.activeElement).toBe(button);
    expect(button.getAttribute('aria-disabled')).toBe('true');
    act(() => root!.render(<PrimaryButton label="Send code" action={() => {}} />));
    expect(document.activeElement).toBe(button);
  });

  it('fills the width unless told otherwise', () => {
    expect(render(<PrimaryButton label="Go" />).querySelector('button')!.style.width).toBe('100%');
    act(() => root!.render(<PrimaryButton label="Go" full={false} />));
    expect(host.querySelector('button')!.style.width).toBe('');
  });
});

describe('Field', () => {
  it.each([
    { name: 'an error wins over the hint', error: 'Enter a phone number.', hint: 'With country code', shown: 'Enter a phone number.', icon: true },
    { name: 'the hint shows without an error', error: undefined, hint: 'With country code', shown: 'With country code', icon: false },
    { name: 'nothing shows without either', error: undefined, hint: undefined, shown: null, icon: false },
  ])('$name', ({ error, hint, shown, icon }) => {
    const el = render(
      <Field label="Phone" hint={hint} error={error}>
        <input />
      </Field>,
    ).firstElementChild!;
    const [label, control, below] = Array.from(el.children);
    expect(label.textContent).toBe('Phone');
    expect(control.tagName).toBe('INPUT');
    expect(below?.lastChild?.textContent ?? null).toBe(shown);
    expect(below?.querySelector('.zl-icon')?.textContent === 'error').toBe(icon);
  });
});

describe('BrandLockup', () => {
  it.each([
    { height: undefined, mark: 34, text: 21.08, gap: 10.2 },
    { height: 17, mark: 17, text: 10.54, gap: 5.1 },
  ])('draws the mark at $mark px with the word mark scaled to it', ({ height, mark, text, gap }) => {
    const lockup = render(<BrandLockup height={height} />).firstElementChild as HTMLElement;
    const img = lockup.querySelector('img')!;
    const word = lockup.querySelector('span')!;
    expect(img.getAttribute('height')).toBe(String(mark));
    expect(parseFloat(word.style.fontSize)).toBeCloseTo(text, 5);
    expect(parseFloat(lockup.style.gap)).toBeCloseTo(gap, 5);
    expect(word.textContent).toBe('ZOLVEX');
  });
});

describe('Switch', () => {
  it('says its state and asks for the other one', () => {
    const onChange = vi.fn();
    const el = render(<Switch label="Start with the system" on={false} onChange={onChange} />);
    const button = el.querySelector('button')!;
    act(() => button.click());
    expect([button.getAttribute('role'), button.getAttribute('aria-checked'), button.getAttribute('aria-label'), onChange.mock.calls]).toEqual([
      'switch', 'false', 'Start with the system', [[true]],
    ]);
  });
});

describe('Toggle', () => {
  it.each([
    { name: 'a shown label names it', labelHidden: false, text: 'Show numbers', ariaLabel: null },
    { name: 'a hidden label still names it', labelHidden: true, text: '', ariaLabel: 'Show numbers' },
  ])('$name', ({ labelHidden, text, ariaLabel }) => {
    const onChange = vi.fn();
    const button = render(<Toggle label="Show numbers" checked onChange={onChange} labelHidden={labelHidden} />).querySelector('button')!;
    act(() => button.click());
    expect([button.getAttribute('role'), button.getAttribute('aria-checked'), button.textContent, button.getAttribute('aria-label'), onChange.mock.calls]).toEqual([
      'switch', 'true', text, ariaLabel, [[false]],
    ]);
  });
});

describe('Section', () => {
  const names = (section: Element) => [section.getAttribute('aria-labelledby'), section.getAttribute('aria-label')];

  it.each([
    { name: 'with a heading id it is named by its heading', props: { id: 'detail-about' }, named: ['detail-about', null], heading: 'H2' },
    { name: 'without one it carries its title as its label', props: {}, named: [null, 'About'], heading: 'H2' },
    { name: 'a divided one shows its hint under a smaller heading', props: { look: 'divided' as const, hint: 'Where it sits' }, named: [null, 'About'], heading: 'H4' },
    { name: 'a card draws its icon in the heading', props: { look: 'card' as const, icon: 'insights' }, named: [null, 'About'], heading: 'H3' },
  ])('$name', ({ props, named, heading }) => {
    const section = render(<Section title="About" mark={['data-detail', 'about']} {...props}><div>Body</div></Section>).querySelector('section')!;
    const head = section.firstElementChild!;
    expect(names(section)).toEqual(named);
    expect([head.tagName, head.id || null, head.textContent]).toEqual([heading, props.id ?? null, `${props.icon ?? ''}About`]);
    expect(section.querySelector('h2 + p, h4 + p')?.textContent ?? null).toBe(props.hint ?? null);
    expect(section.getAttribute('data-detail')).toBe('about');
  });

  it('a folding one shows its body only while open and asks to change', () => {
    const onToggle = vi.fn();
    const fold = (open: boolean) => (
      <Section title="Gifts" fold={{ open, onToggle, summary: '2 of 3 on', lead: <i>dot</i> }}><p>Body</p></Section>
    );
    const button = render(fold(false)).querySelector('button')!;
    expect([button.getAttribute('aria-expanded'), button.textContent, host.querySelector('p')]).toEqual(['false', 'expand_moredotGifts2 of 3 on', null]);
    act(() => button.click());
    expect(onToggle).toHaveBeenCalledTimes(1);
    act(() => root!.render(fold(true)));
    expect([button.getAttribute('aria-expanded'), host.querySelector('p')?.textContent]).toEqual(['true', 'Body']);
  });
});

describe('NumberBox', () => {
  const type = (input: HTMLInputElement, text: string) => {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
    act(() => {
      setter.call(input, text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
  };
  it.each([
    { name: 'a number within the range, committed on leaving', typed: '12', commit: 'blur', stored: [[12]], shown: '12' },
    { name: 'a number above the range, kept to it', typed: '500', commit: 'blur', stored: [[100]], shown: '100' },
    { name: 'half a number while typing, then the stored value again', typed: '1e', commit: 'blur', stored: [], shown: '5' },
    { name: 'the same value: nothing stored', typed: '5', commit: 'blur', stored: [], shown: '5' },
    { name: 'Enter commits as leaving does', typed: '7', commit: 'enter', stored: [[7]], shown: '7' },
  ])('$name', ({ typed, commit, stored, shown }) => {
    const onCommit = vi.fn();
    function Owner() {
      const [value, setValue] = useState(5);
      return <NumberBox label="Rounds" value={value} min={1} max={100} onCommit={(v) => (onCommit(v), setValue(v))} />;
    }
    const input = render(<Owner />).querySelector('input')!;
    act(() => input.focus());
    type(input, typed);
    expect(input.value).toBe(typed);
    expect(onCommit).not.toHaveBeenCalled();
    if (commit === 'blur') act(() => input.blur());
    else act(() => void input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
    expect({ stored: onCommit.mock.calls, shown: input.value }).toEqual({ stored, shown });
  });
});
