import { describe, expect, it } from 'vitest';
import { defaultConfig, newWidget, type OverlayConfig } from '../../config';
import { hideOverlays, overlaysShown, readHidden, showOverlays } from './overlaySwitch';

const rect = { x: 0, y: 0, w: 100, h: 100 };
/** Two scenes; the active one (second) holds A, B and C with the given switches. */
function config(on: Record<'A' | 'B' | 'C', boolean>, activeSceneId = 'live'): OverlayConfig {
  const base = defaultConfig('overlay-token-1');
  const widgets = (['A', 'B', 'C'] as const).map((id) => ({ ...newWidget('alerts', id, id, rect), enabled: on[id] }));
  return { ...base, activeSceneId, scenes: [{ ...base.scenes[0], id: 'first' }, { ...base.scenes[0], id: 'live', widgets }] };
}
const switches = (c: OverlayConfig, sceneId = 'live') =>
  Object.fromEntries(c.scenes.find((s) => s.id === sceneId)!.widgets.map((w) => [w.id, w.enabled]));

describe('hiding and showing the overlays', () => {
  it('hides A on, B off, C on remembering [A, C]; showing brings back A and C only', () => {
    const hidden = hideOverlays(config({ A: true, B: false, C: true }))!;
    expect([hidden.sceneId, hidden.remember]).toEqual(['live', ['A', 'C']]);
    expect(switches(hidden.config)).toEqual({ A: false, B: false, C: false });
    expect(overlaysShown(hidden.config.scenes[1])).toBe(false);
    const shown = showOverlays(hidden.config, hidden.remember)!;
    expect(switches(shown.config)).toEqual({ A: true, B: false, C: true });
    expect(switches(shown.config, 'first')).toEqual(switches(config({ A: true, B: false, C: true }), 'first'));
  });

  it.each([
    ['nothing remembered', null, { A: true, B: true, C: true }],
    ['[B] remembered', ['B'], { A: false, B: true, C: false }],
  ])('all off with %s: shows that', (_name, remembered, expected) => {
    const off = config({ A: false, B: false, C: false });
    expect(overlaysShown(off.scenes[1])).toBe(false);
    expect(switches(showOverlays(off, remembered)!.config)).toEqual(expected);
  });

  it('hiding with nothing on remembers nothing', () => {
    expect(hideOverlays(config({ A: false, B: false, C: false }))!.remember).toBeNull();
  });

  it('acts on the first scene when the active id names none', () => {
    const c = config({ A: true, B: true, C: true }, 'gone');
    expect(hideOverlays(c)!.sceneId).toBe('first');
  });

  it.each([
    [null, null],
    ['["A","C"]', ['A', 'C']],
    ['not json', null],
    ['{"A":true}', null],
    ['[1,2]', null],
    ['"A"', null],
  ])('reads the stored %j as %j', (stored, read) => {
    expect(readHidden(stored)).toEqual(read);
  });
});
