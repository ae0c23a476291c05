import { describe, expect, it } from 'vitest';
import { STREAM_TOOLS_SETUP } from '../../../i18n/families/streamTools/setup';
import { defaultConfig, newWidget, type OverlayConfig } from '../../config';
import { applyPack, PRESET_PACKS } from '../../presets';
import type { ToolScreenId } from '../../workspace/logic/toolScreens';
import { applySetup, asksBeforeRemoving, removalWarningParts, setupMessageParts, setupRemovals, type MessagePart, type SetupResult } from './applySetup';
import { initialWants, PATH_WANTS, type WantId } from './setupWants';
import { maskLinkToken, maskToken } from './tokenMask';
import { currentStep, testArrived } from './setupSteps';

const TOKEN = 'overlay-token-1';
const pack = (id: string) => PRESET_PACKS.find((p) => p.id === id)!;
const TITLES: Record<string, string> = { media: 'Media', moderation: 'Moderation', scenes: 'Scenes', rehearsal: 'Rehearsal', recap: 'Recap' };
const english = STREAM_TOOLS_SETUP.en as Record<string, string>;

const inEnglish = (parts: MessagePart[]) =>
  parts.map(({ key, vars }) => english[key].replace(/\{(\w+)\}/g, (_m, name: string) => String(vars?.[name]))).join(' ');

/** The message as the screen shows it in English. */
function message(result: SetupResult): string {
  const titles = (screens: ToolScreenId[]) => screens.map((s) => TITLES[s]).join(', ');
  return inEnglish(setupMessageParts(result, titles));
}

/** The default record with an alerts, a goal and a leaderboard widget in a second, active scene. */
function twoScenes(): OverlayConfig {
  const config = defaultConfig(TOKEN);
  const rect = { x: 0, y: 0, w: 100, h: 100 };
  const widgets = [newWidget('alerts', 'a', 'Alerts', rect), newWidget('goal', 'g', 'Goal', rect), newWidget('leaderboard', 'l', 'Board', rect)];
  const other = { ...config.scenes[0], id: 'other', widgets: widgets.map((w) => ({ ...w, enabled: false })) };
  return { ...config, scenes: [other, { ...config.scenes[0], widgets }], activeSceneId: config.scenes[0].id };
}
const wants = (...ids: WantId[]) => new Set(ids);
const ruleIds = (config: OverlayConfig) => config.actions.map((r) => r.id);

describe('applySetup', () => {
  it('path talk: First Stream applied, the voice reading comments, Moderation pinned and named', () => {
    const start = { ...defaultConfig(TOKEN), tts: { ...defaultConfig(TOKEN).tts, readGifts: true, gifterOnly: true } };
    const result = applySetup(start, new Set(PATH_WANTS.talk));
    expect(ruleIds(result.config).filter((id) => id.startsWith('preset_first_stream_'))).toHaveLength(4);
    expect(result.config.tts).toMatchObject({ enabled: true, readComments: true, readGifts: false, gifterOnly: false });
    expect(result).toMatchObject({ added: 4, kept: ['moderation'], capped: [], needsProgram: false });
    expect(message(result)).toBe('Done — 4 rules ready. Added to your Basic view: Moderation.');
  });

  it('chatplays is skipped and the message ends with the Presets reminder', () => {
    const result = applySetup(defaultConfig(TOKEN), wants('chatplays', 'voice'));
    expect(ruleIds(result.config).some((id) => id.startsWith('preset_chat_controls_me_'))).toBe(false);
    expect(message(result)).toBe(
      'Done — your stream is set up. One thing left: open Presets and tell Chat Controls Me which program to press keys into.',
    );
  });

  it('sounds, clean and practice pin the first two; Rehearsal stays under Advanced', () => {
    const result = applySetup(defaultConfig(TOKEN), wants('practice', 'clean', 'sounds'));
    expect(result).toMatchObject({ kept: ['media', 'moderation'], capped: ['rehearsal'] });
    expect(message(result)).toBe(
      'Done — your stream is set up. Added to your Basic view: Media, Moderation. Basic keeps two extra screens at most, so Rehearsal stayed under Advanced.',
    );
  });

  it('war off after Gift War removes its rules; songs on after Singing keeps the pack and adds nothing', () => {
    let config = applyPack({ ...defaultConfig(TOKEN), scenes: [] }, pack('gift_war')).config;
    config = applyPack(config, pack('singing')).config;
    const before = ruleIds(config).filter((id) => id.startsWith('preset_singing_'));
    const opened = initialWants(config, []);
    expect([opened.has('war'), opened.has('songs')]).toEqual([true, true]);
    opened.delete('war');
    const result = applySetup(config, opened);
    expect(ruleIds(result.config).filter((id) => id.startsWith('preset_gift_war_'))).toEqual([]);
    expect(ruleIds(result.config).filter((id) => id.startsWith('preset_singing_'))).toEqual(before);
    expect(result.added).toBe(0);
    expect(message(result)).toBe('Done — your stream is set up.');
  });

  it('only the active scene’s alerts, goal and leaderboard widgets follow their wants; none are added', () => {
    const start = twoScenes();
    const result = applySetup(start, wants('goal'));
    const [other, active] = result.config.scenes;
    expect(other.widgets.map((w) => w.enabled)).toEqual([false, false, false]);
    expect(active.widgets.map((w) => [w.kind, w.enabled])).toEqual([['alerts', false], ['goal', true], ['leaderboard', false]]);
    expect(result.config.tts.enabled).toBe(false);
  });
});

const renamed = (config: OverlayConfig, id: string, change: (rule: OverlayConfig['actions'][number]) => object) => ({
  ...config,
  actions: config.actions.map((rule) => (rule.id === id ? { ...rule, ...change(rule) } : rule)),
});
const giftWar = () => applyPack({ ...defaultConfig(TOKEN), scenes: [] }, pack('gift_war')).config;
const chatControls = () => applyPack({ ...defaultConfig(TOKEN), scenes: [] }, pack('chat_controls_me'), { targetProcess: 'MyGame' }).config;

describe('what "Set up my stream" takes out, and when it asks first', () => {
  it.each([
    ['Gift War as applied', giftWar(), wants('alerts'), [['gift_war', 4, 0]], false],
    ['Gift War with one rule renamed', renamed(giftWar(), 'preset_gift_war_tier2', () => ({ name: 'My tier' })), wants('voice'), [['gift_war', 4, 1]], true],
    ['Gift War with one rule only switched off', renamed(giftWar(), 'preset_gift_war_tier2', () => ({ enabled: false })), wants(), [['gift_war', 4, 0]], false],
    ['Gift War with a cooldown changed', renamed(giftWar(), 'preset_gift_war_tier1', () => ({ cooldownMs: 9000 })), wants(), [['gift_war', 4, 1]], true],
    ['Gift War wanted: nothing goes', renamed(giftWar(), 'preset_gift_war_tier2', () => ({ name: 'My tier' })), wants('war'), [], false],
    ['Chat Controls Me with its typed program', chatControls(), wants('alerts'), [['chat_controls_me', 7, 7]], true],
    ['Chat Controls Me wanted: nothing goes', chatControls(), wants('chatplays'), [], false],
  ] as const)('%s', (_name, config, on, expected, asks) => {
    const removals = setupRemovals(config, on);
    expect(removals.map((r) => [r.pack.id, r.rules, r.changed])).toEqual(expected);
    expect(asksBeforeRemoving(removals)).toBe(asks);
  });

  it('names each pack that goes and how many of its rules were changed, then how to go ahead', () => {
    let config = renamed(giftWar(), 'preset_gift_war_tier2', () => ({ name: 'My tier' }));
    config = applyPack(config, pack('boss_fight')).config;
    const parts = removalWarningParts(setupRemovals(config, wants('voice')), (r) => r.pack.name.en);
    expect(inEnglish(parts)).toBe(
      'This also takes out Gift War: 4 rules, 1 changed by you. This also takes out Boss Fight: 4 rules. Press “Set up my stream” again within 6 seconds to go ahead.',
    );
  });

  it('a second press goes ahead: the changed rules go with their pack', () => {
    const config = renamed(giftWar(), 'preset_gift_war_tier2', () => ({ name: 'My tier' }));
    expect(ruleIds(applySetup(config, wants('voice')).config)).toEqual([]);
  });
});

describe('the message and the widgets follow what was set up', () => {
  it.each([
    ['no Chat Controls Me yet', { ...defaultConfig(TOKEN), scenes: [] }, true],
    ['Chat Controls Me there with its program', chatControls(), false],
    ['Chat Controls Me there, its program cleared', (() => {
      const config = chatControls();
      return { ...config, actions: config.actions.map((r) => ({ ...r, effects: { ...r.effects, keys: r.effects.keys && { ...r.effects.keys, targetProcess: ' ' } } })) };
    })(), true],
  ])('the Presets reminder with %s: %s', (_name, config, reminded) => {
    const result = applySetup(config, wants('chatplays'));
    expect(result.needsProgram).toBe(reminded);
    expect(message(result).includes('One thing left')).toBe(reminded);
    expect(ruleIds(result.config)).toEqual(ruleIds(config));
  });

  it('"I do PK battles" leaves PK Battle’s own board on while the board want is off; another board follows the want', () => {
    const config = twoScenes();
    const result = applySetup(config, new Set(PATH_WANTS.pk));
    const active = result.config.scenes[1].widgets;
    expect(active.filter((w) => w.kind === 'leaderboard').map((w) => [w.id, w.enabled])).toEqual([
      ['l', false],
      ['preset_pk_battle_w_carrying', true],
    ]);
    const again = applySetup(result.config, new Set(PATH_WANTS.pk));
    expect(again.config.scenes[1].widgets.find((w) => w.id === 'preset_pk_battle_w_carrying')?.enabled).toBe(true);
  });
});

describe('initialWants', () => {
  it.each([
    ['nothing on', (c: OverlayConfig) => c, [] as ToolScreenId[], []],
    ['enabled widgets of the active scene only', (c: OverlayConfig) => c, [], ['alerts', 'goal', 'board']],
    ['the voice flag', (c: OverlayConfig) => ({ ...c, tts: { ...c.tts, enabled: true } }), [], ['voice']],
    ['packs by their rule ids', (c: OverlayConfig) => applyPack(applyPack(c, pack('boss_fight')).config, pack('pk_battle')).config, [], ['pkkit', 'boss']],
    ['pins', (c: OverlayConfig) => c, ['scenes', 'recap'] as ToolScreenId[], ['after', 'layout']],
  ] as const)('%s', (name, change, pins, expected) => {
    const base = name === 'enabled widgets of the active scene only' ? twoScenes() : { ...defaultConfig(TOKEN), scenes: [] };
    const got = initialWants(change(base), pins);
    expect([...got].sort()).toEqual([...expected].sort());
  });
});

describe('the token mask and the steps', () => {
  it.each([
    ['a'.repeat(40), 24],
    ['abcdefgh', 8],
    ['', 0],
  ])('token of %s masks to %i dots', (token, dots) => {
    expect(maskToken(token)).toBe('•'.repeat(dots));
  });

  it('masks the token inside a link and leaves the rest', () => {
    expect(maskLinkToken(`http://127.0.0.1:21211/overlay/scene?token=${'x'.repeat(30)}&from=obs`)).toBe(
      `http://127.0.0.1:21211/overlay/scene?token=${'•'.repeat(24)}&from=obs`,
    );
  });

  it.each([
    [null, 1000, false],
    [0, 19_999, true],
    [0, 20_000, false],
  ])('a feed item at %s is fresh at %i: %s', (at, now, fresh) => {
    expect(testArrived(at, now)).toBe(fresh);
  });

  it('the current step is the first not done', () => {
    expect([currentStep([true, false, false, false]), currentStep([true, true, true, true]), currentStep([false, true, true, true])]).toEqual([2, null, 1]);
  });
});
