import { act } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { render, rerender } from '../../testing/render';
import { allowedEffects } from '../logic/catalogueEntry';
import { AmountControl } from './AmountControl';
import { DeliveryBadge } from './DeliveryBadge';
import { EffectChooser } from './EffectChooser';
import type { UnlistedGifts } from '../logic/types';
import { typeInto } from './testInput';
import { UnlistedGiftsBox } from './UnlistedGiftsBox';

const buttons = (el: HTMLElement) => [...el.querySelectorAll('button')].map((b) => b.textContent);

describe('EffectChooser', () => {
  it.each([
    { name: 'one helping and one sabotage option: two buttons, helping first, then OFF', options: ['pushDown', 'boostUp', 'none'], shown: ['Boost', 'Push back', 'OFF'] },
    { name: 'RESET and OFF follow in options order', options: ['none', 'speedUp', 'slowDown', 'reset'], shown: ['Speed up', 'Slow down', 'OFF', 'RESET'] },
  ])('$name', ({ options, shown }) => {
    const onChange = vi.fn();
    const el = render(<EffectChooser value="boostUp" options={options} label={(e) => ({ boostUp: 'Boost', pushDown: 'Push back', speedUp: 'Speed up', slowDown: 'Slow down' })[e] ?? e} onChange={onChange} />);
    expect(buttons(el)).toEqual(shown);
    expect(el.querySelector('select')).toBeNull();
    act(() => el.querySelectorAll('button')[1].click());
    expect(onChange).toHaveBeenCalledWith(options.includes('pushDown') ? 'pushDown' : 'slowDown');
  });

  it("shows like's fallback list as a drop-down by label, with none for an empty effect", () => {
    const el = render(<EffectChooser value={undefined} options={allowedEffects(null, 'like')} label={(e) => e.toUpperCase()} onChange={() => {}} />);
    const select = el.querySelector('select')!;
    expect([...select.options].map((o) => o.textContent)).toEqual(['PUSHDOWN', 'BOOSTUP', 'SLOWDOWN', 'SPEEDUP', 'JUMP', 'HAZARD', 'NONE']);
    expect(select.value).toBe('none');
    expect(el.querySelectorAll('button')).toHaveLength(0);
  });
});

describe('DeliveryBadge', () => {
  it.each([
    { name: 'reset', setting: { effect: 'reset' }, text: 'RESET' },
    { name: 'a helping strength', setting: { effect: 'boostUp', strength: 1500 }, text: '+1,500' },
    { name: 'a sabotage intensity', setting: { effect: 'pushDown', intensity: 3 }, text: '-500' },
    { name: 'an effect without an amount shows its label', setting: { effect: 'jump' }, text: 'Jump' },
    { name: 'a zero amount shows the label', setting: { effect: 'boostUp', amount: 0 }, text: 'Boost' },
    { name: 'none', setting: { effect: 'none' }, text: '—' },
    { name: 'no effect', setting: {}, text: '—' },
  ])('$name → $text', ({ setting, text }) => {
    const el = render(<DeliveryBadge gameId="any" label={(e) => ({ jump: 'Jump', boostUp: 'Boost' })[e] ?? e} {...setting} />);
    expect(el.textContent).toBe(text);
    expect(el.querySelector('[title]')!.getAttribute('title')).toBe('What this delivers in the game');
  });
});

describe('AmountControl in strength mode', () => {
  const control = (onChange: (c: unknown) => void, intensity = 2) =>
    <AmountControl gameId="any" effect="boostUp" side="help" intensity={intensity} onChange={onChange} />;

  it.each([
    { typed: '9', change: { amount: undefined, strength: 2000, intensity: 5 } },
    { typed: '', change: { amount: undefined, strength: undefined } },
    { typed: 'abc', change: null },
  ])('typing "$typed" and leaving the box', ({ typed, change }) => {
    const onChange = vi.fn();
    const el = render(control(onChange));
    const box = el.querySelector('input')!;
    act(() => box.focus());
    typeInto(box, typed);
    expect(onChange).not.toHaveBeenCalled();
    act(() => box.blur());
    expect(onChange.mock.calls[0]?.[0] ?? null).toEqual(change);
    expect(box.getAttribute('aria-invalid')).toBe(change === null ? 'true' : null);
  });

  it('keeps the typed text while focused and shows the value again on leaving', () => {
    const el = render(control(() => {}, 2));
    const box = el.querySelector('input')!;
    act(() => box.focus());
    typeInto(box, '9');
    rerender(control(() => {}, 5));
    typeInto(box, '9x');
    expect(box.value).toBe('9x');
    act(() => box.blur());
    expect(box.value).toBe('5');
  });

  it('labels, steps and captions', () => {
    const el = render(control(() => {}, 3));
    const box = el.querySelector('input')!;
    expect([box.getAttribute('aria-label'), box.title]).toEqual(['Strength, 1 to 5', 'A strength from 1 to 5']);
    expect(buttons(el)).toEqual(['1', '2', '3', '4', '5']);
    expect([...el.querySelectorAll('button')].map((b) => b.getAttribute('aria-pressed'))).toEqual(['false', 'false', 'true', 'false', 'false']);
    expect(el.querySelectorAll('button')[0].title).toBe('Feather');
    expect(el.textContent).toContain('Normal');
  });
});

describe('UnlistedGiftsBox of a game that counts the effect in no unit', () => {
  const box = (setting: UnlistedGifts, onChange: (s: UnlistedGifts) => void = () => {}) =>
    <UnlistedGiftsBox gameId="any" effect="boostUp" setting={setting} label={() => 'Boost'} onChange={onChange} />;
  const pressed = (el: HTMLElement) => [...el.querySelectorAll('[data-control="amount"] button')].filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.textContent);
  const caption = (el: HTMLElement) => el.querySelector('[data-caption="unlisted"]')!.textContent;

  it.each([
    { name: 'nothing stored', setting: { enabled: true }, pressed: [], shown: '', caption: 'Every other gift gives boost by what it cost: 1 per coin.', examples: true },
    { name: 'strength 2000', setting: { enabled: true, strength: 2000 }, pressed: ['5'], shown: '5', caption: 'Every other gift gives boost: 2,000 each, whatever it cost.', examples: false },
    { name: 'strength 100', setting: { enabled: true, strength: 100 }, pressed: ['2'], shown: '2', caption: 'Every other gift gives boost: 100 each, whatever it cost.', examples: false },
  ])('$name: the pressed step, the box and the caption', ({ setting, pressed: steps, shown, caption: text, examples }) => {
    const el = render(box(setting));
    expect(pressed(el)).toEqual(steps);
    expect(el.querySelector('input')!.value).toBe(shown);
    expect(caption(el)).toBe(text);
    expect(el.querySelector('[data-line="unlisted-examples"]') !== null).toBe(examples);
  });

  it('a step stores its strength, and emptying the box goes back to 1 per coin', () => {
    const onChange = vi.fn();
    const el = render(box({ enabled: true }, onChange));
    act(() => [...el.querySelectorAll<HTMLElement>('[data-control="amount"] button')].find((b) => b.textContent === '5')!.click());
    expect(onChange).toHaveBeenLastCalledWith({ enabled: true, amount: undefined, strength: 2000 });
    rerender(box({ enabled: true, strength: 2000 }, onChange));
    const input = el.querySelector('input')!;
    act(() => input.focus());
    typeInto(input, '');
    act(() => input.blur());
    expect(onChange).toHaveBeenLastCalledWith({ enabled: true, amount: undefined, strength: undefined });
  });
});
