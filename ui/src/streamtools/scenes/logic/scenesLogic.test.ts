import { describe, expect, it } from 'vitest';
import { defaultConfig, newWidget, type Widget } from '../../config';
import { isColour } from './fields';
import { addedWidget, canvasChanged, canvasUndone, fitScale, movedRect, nextCanvas, rectRange, rescaleWidgets, resizedRect, shrunkCount } from './layout';
import { deleteScene, duplicateScene } from './scenes';
import { kindLabel, widgetTitle } from './widgetKinds';

const box = (x: number, y: number, w: number, h: number): Widget => newWidget('stage', `w_${x}_${y}`, '', { x, y, w, h });
const PORTRAIT = { w: 1080, h: 1920 };

describe('rescaleWidgets', () => {
  it.each([
    ['portrait → landscape keeps the size, moves in proportion', box(60, 180, 860, 260), { w: 1920, h: 1080 }, { x: 107, y: 101, w: 860, h: 260 }],
    ['the default stage → Stream is kept on the canvas', box(120, 700, 800, 660), { w: 1280, h: 720 }, { x: 142, y: 60, w: 800, h: 660 }],
    ['a box larger than the new canvas shrinks with its shape', box(0, 0, 1000, 900), { w: 1280, h: 720 }, { x: 0, y: 0, w: 800, h: 720 }],
    ['a tiny canvas keeps every side at least 1', box(500, 500, 100, 100), { w: 16, h: 16 }, { x: 0, y: 0, w: 16, h: 16 }],
  ])('%s', (_name, widget, to, rect) => {
    expect(rescaleWidgets([widget], PORTRAIT, to)[0].rect).toEqual(rect);
  });
});

describe('changing the canvas', () => {
  const scene = { canvas: PORTRAIT, widgets: [box(60, 180, 860, 260), box(120, 700, 800, 660), box(40, 40, 300, 120), box(700, 1500, 300, 300)] };

  it.each([
    ['a mistyped 16 × 16 shrinks every piece', { w: 16, h: 16 }, 4],
    ['Landscape fits every piece as it is', { w: 1920, h: 1080 }, 0],
    ['Stream fits every piece as it is', { w: 1280, h: 720 }, 0],
    ['a narrower portrait shrinks the wide pieces', { w: 500, h: 1920 }, 2],
    ['the same canvas shrinks nothing', PORTRAIT, 0],
  ])('%s', (_name, to, count) => {
    expect(shrunkCount(scene.widgets, scene.canvas, to)).toBe(count);
  });

  it.each([
    ['a shrinking size', { w: 16, h: 16 }],
    ['a preset', { w: 1920, h: 1080 }],
    ['a larger custom size', { w: 3000, h: 4000 }],
  ])('Undo after %s brings back the canvas and every rect exactly', (_name, to) => {
    const changed = canvasChanged(scene, to);
    expect(changed.canvas).toEqual(to);
    expect(canvasUndone(changed, changed.undo)).toEqual({ canvas: PORTRAIT, widgets: scene.widgets });
  });

  it('Undo keeps what changed since: a piece removed stays removed, a new one and a renamed one stay as they are', () => {
    const changed = canvasChanged(scene, { w: 16, h: 16 });
    const added = box(1, 2, 10, 10);
    const later = [{ ...changed.widgets[0], name: 'Big one' }, ...changed.widgets.slice(2), added];
    const undone = canvasUndone({ widgets: later }, changed.undo);
    expect(undone.widgets.map((w) => [w.name, w.rect])).toEqual([
      ['Big one', scene.widgets[0].rect], ['', scene.widgets[2].rect], ['', scene.widgets[3].rect], ['', added.rect],
    ]);
  });
});

describe('a typed position or size', () => {
  const rect = { x: 100, y: 300, w: 400, h: 200 };
  it.each([
    ['x takes 0 and keeps the box on the canvas', 'x', { min: 0, max: 680 }],
    ['y takes 0 and keeps the box on the canvas', 'y', { min: 0, max: 1720 }],
    ['w stays within the canvas', 'w', { min: 1, max: 980 }],
    ['h stays within the canvas', 'h', { min: 1, max: 1620 }],
  ] as const)('%s', (_name, side, range) => {
    expect(rectRange(rect, PORTRAIT, side)).toEqual(range);
  });
});

describe('moving and resizing on the canvas', () => {
  const canvas = PORTRAIT;
  it.each([
    ['snapped to the grid', { x: 100, y: 100, w: 200, h: 100 }, [133, 147], true, { x: 130, y: 150 }],
    ['whole units without the grid', { x: 100, y: 100, w: 200, h: 100 }, [133.4, 146.6], false, { x: 133, y: 147 }],
    ['kept inside the right and bottom edges', { x: 100, y: 100, w: 200, h: 100 }, [2000, 5000], true, { x: 880, y: 1820 }],
    ['kept inside the top and left edges', { x: 100, y: 100, w: 200, h: 100 }, [-40, -3], false, { x: 0, y: 0 }],
  ])('move: %s', (_name, rect, [x, y], snap, expected) => {
    expect(movedRect(rect, x, y, canvas, snap)).toEqual({ ...rect, ...expected });
  });

  it.each([
    ['near the right edge at x 1000 no wider than 80', { x: 1000, y: 0, w: 60, h: 40 }, [400, 100], { w: 80, h: 100 }],
    ['never under 60 × 40', { x: 0, y: 0, w: 200, h: 200 }, [3, -20], { w: 60, h: 40 }],
    ['never past the bottom', { x: 0, y: 1900, w: 60, h: 20 }, [100, 300], { w: 100, h: 40 }],
  ])('resize: %s', (_name, rect, [w, h], expected) => {
    expect(resizedRect(rect, w, h, canvas, true)).toEqual({ ...rect, ...expected });
  });

  it('the scale that fits is the smaller of the two ratios', () => {
    expect(fitScale(PORTRAIT, { w: 540, h: 2000 })).toBe(0.5);
    expect(fitScale({ w: 1920, h: 1080 }, { w: 3840, h: 540 })).toBe(0.5);
  });
});

describe('the canvas size', () => {
  it.each([
    ['rounded', 1280.4, 719.6, { w: 1280, h: 720 }],
    ['at least 16 on each side', 3, -10, { w: 16, h: 16 }],
    ['the same size does nothing', 1080.2, 1919.8, null],
  ])('%s', (_name, w, h, expected) => {
    expect(nextCanvas(PORTRAIT, w, h)).toEqual(expected);
  });
});

describe('new widgets and scenes', () => {
  it('a new widget lands 40 lower per widget already on the scene, empty-named and enabled', () => {
    const third = addedWidget('goal', 2, 36 ** 3);
    expect(third).toMatchObject({ id: 'w_goal_1000', name: '', enabled: true, kind: 'goal', rect: { x: 80, y: 160, w: 520, h: 200 } });
    expect(addedWidget('alerts', 0, 1).rect.y).toBe(80);
  });

  it('"New scene" copies the active scene with ids of its own and makes it active', () => {
    const config = defaultConfig('token-1234');
    const made = duplicateScene(config, 35)!;
    expect(made.scene).toMatchObject({ id: 'scene_z', name: 'Main 2', canvas: { w: 1080, h: 1920 } });
    expect(made.scene.widgets.map((w) => w.id)).toEqual(['w_alerts_scene_z_0', 'w_goal_scene_z_1', 'w_top_scene_z_2', 'w_stage_scene_z_3']);
    expect(made.config.activeSceneId).toBe('scene_z');
    expect(made.config.scenes).toHaveLength(2);
    // The copy's settings are its own.
    made.scene.widgets[0].settings.fontSize = 99;
    expect(config.scenes[0].widgets[0].settings.fontSize).not.toBe(99);
  });

  it('deleting the active scene makes the first remaining one active; the last scene stays', () => {
    const config = defaultConfig('token-1234');
    const two = duplicateScene(config, 35)!.config;
    expect(deleteScene(two, 'scene_z')).toMatchObject({ activeSceneId: 'scene_main', scenes: [{ id: 'scene_main' }] });
    expect(deleteScene({ ...two, activeSceneId: 'scene_main' }, 'scene_main')).toMatchObject({ activeSceneId: 'scene_z' });
    expect(deleteScene(config, 'scene_main')).toBe(config);
  });
});

describe('the editor fields', () => {
  it.each([
    ['#a1B2c3', true],
    ['#a1b2c', false],
    ['a1b2c3', false],
    ['#a1b2c3d', false],
  ])('colour %s → %s', (text, ok) => expect(isColour(text)).toBe(ok));

  it('a widget shows by its name, else its kind label, else the fallback', () => {
    const known = ((key: string) => (key === 'scKindSocial' ? 'Social handles' : key)) as never;
    expect(widgetTitle(known, { name: 'Top', kind: 'social' })).toBe('Top');
    expect(widgetTitle(known, { name: '', kind: 'social' })).toBe('Social handles');
    expect(kindLabel(((key: string) => key) as never, 'social')).toBe('Social');
  });
});
