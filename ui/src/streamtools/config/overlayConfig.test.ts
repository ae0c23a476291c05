import { describe, expect, it } from 'vitest';
import { DEFAULT_BLOCK_WORDS } from './defaultBlockWords';
import { checkConfig, checkConfigReport, defaultConfig, defaultScene } from './overlayConfig';
import { defaultWidgetSettings, WIDGET_KINDS, type WidgetKind } from './widgets';

const TOKEN = 'tok-0123456789';
const scene = (id: string, widgets: unknown[] = []) => ({ id, widgets });
const rule = (over: Record<string, unknown> = {}) => ({ id: 'a_1', trigger: { type: 'follow' }, ...over });

describe('checkConfig: a record that passes', () => {
  it('gains tts, publicApi, resetOnGoLive and lanAccess defaults and drops unknown fields', () => {
    const { config, replaced } = checkConfigReport({ token: TOKEN, scenes: [scene('s1')], activeSceneId: 's1', future: 1 }, 'other');
    expect(replaced).toBe(false);
    expect(config).toEqual({ ...defaultConfig(TOKEN), scenes: [{ id: 's1', name: 'Scene', canvas: { w: 1080, h: 1920 }, widgets: [] }], activeSceneId: 's1' });
    expect('future' in config).toBe(false);
  });

  it('gives a voice without blockWords a fresh copy of the 188 entries', () => {
    const first = checkConfig({ token: TOKEN, tts: { enabled: true } }, TOKEN);
    const second = checkConfig({ token: TOKEN, tts: {} }, TOKEN);
    expect(first.tts.enabled).toBe(true);
    expect(first.tts.blockWords).toEqual([...DEFAULT_BLOCK_WORDS]);
    first.tts.blockWords.push('mine');
    expect(second.tts.blockWords).toHaveLength(188);
  });

  it.each<[string, unknown, string, string[]]>([
    ['an active scene that was deleted gives the first scene', { scenes: [scene('s1'), scene('s2')], activeSceneId: 'gone' }, 's1', ['s1', 's2']],
    ['an active scene that exists stays', { scenes: [scene('s1'), scene('s2')], activeSceneId: 's2' }, 's2', ['s1', 's2']],
    ['an empty scene list gets "Main" and makes it active', { scenes: [], activeSceneId: 'gone' }, 'scene_main', ['scene_main']],
    ['no scene list at all gets "Main"', {}, 'scene_main', ['scene_main']],
  ])('%s', (_name, record, active, sceneIds) => {
    const config = checkConfig({ token: TOKEN, ...(record as object) }, TOKEN);
    expect(config.activeSceneId).toBe(active);
    expect(config.scenes.map((s) => s.id)).toEqual(sceneIds);
  });

  it('fills widget settings and rule parts at every depth', () => {
    const config = checkConfig(
      {
        token: TOKEN,
        scenes: [scene('s1', [{ id: 'w1', kind: 'goal', rect: { x: 0, y: 0, w: 10, h: 10 }, settings: { target: 7, title: { en: 'Subs' } } }])],
        actions: [rule({ effects: { keys: { combo: ['ctrl', 'f5'] }, sound: null } })],
      },
      TOKEN,
    );
    const widget = config.scenes[0].widgets[0];
    expect(widget.kind === 'goal' && [widget.settings.target, widget.settings.title, widget.settings.style]).toEqual([7, { en: 'Subs', ar: '' }, 'ledger']);
    expect(config.actions[0].effects.keys).toEqual({ combo: ['ctrl', 'f5'], holdMs: 60, repeat: 1, gapMs: 80, targetProcess: '' });
    expect(config.actions[0].effects.sound).toBeNull();
    expect(config.actions[0].filters).toEqual({ usernames: [], blockWords: [] });
  });
});

describe('checkConfig: a record that does not pass becomes the default, keeping the token', () => {
  it.each<[string, Record<string, unknown>]>([
    ['a cooldown of 3,600,001 ms', { actions: [rule({ cooldownMs: 3_600_001 })] }],
    ['a widget kind outside the nine', { scenes: [scene('s1', [{ id: 'w', kind: 'poll', rect: { x: 0, y: 0, w: 1, h: 1 } }])] }],
    ['a trigger type outside the eleven', { actions: [{ id: 'a', trigger: { type: 'raid' } }] }],
    ['an effect kind outside the sixteen', { actions: [rule({ effects: { effect: { kind: 'snow' } } })] }],
    ['a colour that is not #rrggbb', { scenes: [scene('s1', [{ id: 'w', kind: 'stage', rect: { x: 0, y: 0, w: 1, h: 1 }, settings: { textColor: '#fff' } }])] }],
    ['a widget of zero width', { scenes: [scene('s1', [{ id: 'w', kind: 'stage', rect: { x: 0, y: 0, w: 0, h: 1 } }])] }],
    ['a lang other than en and ar', { lang: 'fr' }],
    ['a voice rate that is not whole', { tts: { rate: 1.5 } }],
    ['a media item without a file', { media: [{ id: 'm', name: 'a.mp3', kind: 'audio' }] }],
  ])('%s', (_name, fields) => {
    const report = checkConfigReport({ token: TOKEN, scenes: [scene('s1')], ...fields }, TOKEN);
    expect(report).toEqual({ config: defaultConfig(TOKEN), replaced: true });
  });

  it('keeps the given token even when it is too short to pass', () => {
    expect(checkConfigReport({ token: 'short' }, '')).toEqual({ config: defaultConfig(''), replaced: true });
    expect(checkConfigReport(defaultConfig(''), '').replaced).toBe(true);
  });
});

describe('defaults', () => {
  it('places the four widgets of "Main" at their rects', () => {
    const main = defaultScene();
    expect([main.id, main.name, main.canvas]).toEqual(['scene_main', 'Main', { w: 1080, h: 1920 }]);
    expect(main.widgets.map((w) => [w.id, w.kind, w.name, w.enabled, w.rect])).toEqual([
      ['w_alerts', 'alerts', 'Alerts', true, { x: 60, y: 180, w: 860, h: 260 }],
      ['w_goal', 'goal', 'Follower goal', true, { x: 60, y: 60, w: 860, h: 100 }],
      ['w_top', 'leaderboard', 'Top supporters', true, { x: 60, y: 470, w: 520, h: 260 }],
      ['w_stage', 'stage', 'Action stage', true, { x: 120, y: 700, w: 800, h: 660 }],
    ]);
  });

  it('passes its own check when the token is long enough', () => {
    expect(checkConfigReport(defaultConfig(TOKEN), TOKEN)).toEqual({ config: defaultConfig(TOKEN), replaced: false });
  });

  it('gives settings for every kind and fails for an unknown one', () => {
    for (const kind of WIDGET_KINDS) expect(defaultWidgetSettings(kind)).toBeTypeOf('object');
    expect(WIDGET_KINDS).toHaveLength(9);
    expect(() => defaultWidgetSettings('poll' as WidgetKind)).toThrow('unknown widget kind: poll');
  });
});
