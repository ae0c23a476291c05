import { describe, expect, it } from 'vitest';
import { defaultConfig } from './overlayConfig';
import { refusedPlace } from './refusedPlace';

const TOKEN = 'token-123456';
const rule = (name: string, cooldownMs: number) => ({ id: `r_${name || 'x'}`, name, trigger: { type: 'follow' }, cooldownMs });

describe('where a stored record is first refused', () => {
  const good = defaultConfig(TOKEN);
  const widget = good.scenes[0].widgets[0];
  it.each<[string, unknown, unknown]>([
    ['a record that passes: nowhere', good, null],
    ['a rule\'s cooldown of 3,600,001 ms: that rule and field', { ...good, actions: [rule('Thanks', 0), rule('Big gift', 3_600_001)] }, { kind: 'rule', name: 'Big gift', field: 'cooldownMs' }],
    ['an unnamed rule: its place in the list', { ...good, actions: [rule('', 3_600_001)] }, { kind: 'rule', name: '#1', field: 'cooldownMs' }],
    [
      'a widget with no width: that widget, its scene and field',
      { ...good, scenes: [{ ...good.scenes[0], widgets: [{ ...widget, rect: { ...widget.rect, w: 0 } }] }] },
      { kind: 'widget', name: widget.name, scene: good.scenes[0].name, field: 'rect.w' },
    ],
    ['a setting of the record itself', { ...good, lang: 'fr' }, { kind: 'setting', field: 'lang' }],
  ])('%s', (_name, record, place) => {
    expect(refusedPlace(record)).toEqual(place);
  });
});
