import { act, useState } from 'react';
import { describe, expect, it } from 'vitest';
import { render } from '../../../testing/render';
import { NumberField } from './controls';

/** Types as a person does: select all, then one key at a time, each appended to what the field shows. */
function typeKeys(input: HTMLInputElement, keys: string) {
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  act(() => input.focus());
  let first = true;
  for (const key of keys) {
    act(() => {
      setValue.call(input, (first ? '' : input.value) + key);
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    first = false;
  }
}

describe('a rule field typed key by key', () => {
  it.each([
    { field: 'Text size', min: 10, max: 160, before: 100, keys: '50', commit: 'Enter', stored: 50 },
    { field: 'Seconds to add', min: -3600, max: 3600, before: 10, keys: '-30', commit: 'leave', stored: -30 },
    { field: 'Change by', min: -1000, max: 1000, before: 1, keys: '-5', commit: 'Enter', stored: -5 },
    { field: 'Longest message (characters)', min: 20, max: 1000, before: 200, keys: '500', commit: 'leave', stored: 500 },
    { field: 'Text size above its range', min: 10, max: 160, before: 100, keys: '999', commit: 'leave', stored: 160 },
    { field: 'Cooldown in seconds', min: 0, max: 3600, scale: 1000, before: 0, keys: '1.5', commit: 'leave', stored: 1500 },
  ])('$field: $keys stores $stored', ({ field, min, max, scale, before, keys, commit, stored }) => {
    const saved: number[] = [];
    function Owner() {
      const [value, setValue] = useState(before);
      return <NumberField label={field} value={value} min={min} max={max} scale={scale} onChange={(next) => (saved.push(next), setValue(next))} />;
    }
    const input = render(<Owner />).querySelector('input')!;
    typeKeys(input, keys);
    expect({ typed: input.value, saved: [...saved] }).toEqual({ typed: keys, saved: [] });
    act(() => (commit === 'Enter' ? void input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })) : input.blur()));
    expect({ saved, shown: input.value }).toEqual({ saved: [stored], shown: String(stored / (scale ?? 1)) });
  });

  it('can be cleared while typing; text that is no number keeps the old value and marks the field until the next key', () => {
    const saved: number[] = [];
    const input = render(<NumberField label="Text size" value={48} min={10} max={160} onChange={(next) => saved.push(next)} />).querySelector('input')!;
    typeKeys(input, 'x');
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, '');
      input.dispatchEvent(new Event('input', { bubbles: true }));
    });
    expect(input.value).toBe('');
    act(() => input.blur());
    expect([saved, input.value, input.getAttribute('aria-invalid')]).toEqual([[], '48', 'true']);
    typeKeys(input, '6');
    expect(input.getAttribute('aria-invalid')).toBeNull();
  });
});
