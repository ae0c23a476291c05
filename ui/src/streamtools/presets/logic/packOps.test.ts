import { describe, expect, it } from 'vitest';
import { checkConfig, defaultConfig, newWidget, type OverlayConfig } from '../../config';
import { GAME_PROFILE_PACKS } from './gameProfiles';
import { packRule, chatCommand, pressKeys } from './packBuilders';
import { changedPackRules, packRemoval, packTargets, retargetPack } from './packChanges';
import { applyPack, packClashes, packPressesKeys, packProgress, removePack } from './packOps';
import { PRESET_PACKS } from './presetPacks';
import { orderForPath, pathOf } from './streamerPaths';

const TOKEN = 'overlay-token-1';
const pack = (id: string) => [...PRESET_PACKS, ...GAME_PROFILE_PACKS].find((p) => p.id === id)!;

/** The default record with its scene holding no stage widget. */
function withoutStage(): OverlayConfig {
  const config = defaultConfig(TOKEN);
  config.scenes[0].widgets = config.scenes[0].widgets.filter((w) => w.kind !== 'stage');
  return config;
}
const widgetIds = (config: OverlayConfig) => config.scenes.flatMap((s) => s.widgets.map((w) => w.id));

describe('the built-in packs', () => {
  it('are the seven packs and four profiles in order, and every rule passes the check', () => {
    expect(PRESET_PACKS.map((p) => p.id)).toEqual(['first_stream', 'gift_war', 'pk_battle', 'boss_fight', 'just_chatting', 'singing', 'chat_controls_me']);
    expect(GAME_PROFILE_PACKS.map((p) => [p.id, p.requiresTargetProcess, p.defaultTargetProcess])).toEqual([
      ['game_minecraft', false, 'javaw'],
      ['game_gta5', false, 'GTA5'],
      ['game_fortnite', false, 'FortniteClient-Win64-Shipping'],
      ['game_racing', true, undefined],
    ]);
    let config = withoutStage();
    for (const p of [...PRESET_PACKS, ...GAME_PROFILE_PACKS]) config = applyPack(config, p, { targetProcess: 'game' }).config;
    const checked = checkConfig(JSON.parse(JSON.stringify(config)), TOKEN);
    expect(checked.actions).toHaveLength(config.actions.length);
    expect(checked.actions.length).toBe(4 + 4 + 4 + 4 + 4 + 4 + 7 + 7 + 6 + 5 + 5);
  });

  it('name profile rules by the profile and the mapping, with the gift cooldown', () => {
    const gta = pack('game_gta5');
    expect(gta.rules[0].rule).toMatchObject({ name: 'GTA V · Horn', cooldownMs: 0, effects: { keys: { combo: ['h'], holdMs: 250, targetProcess: 'GTA5' } } });
    expect(gta.rules.at(-1)!.rule).toMatchObject({ name: 'GTA V · Horn spam', cooldownMs: 1500, effects: { keys: { repeat: 10, gapMs: 100 } } });
  });

  it('refuses a combo with an unknown key', () => {
    expect(() => pressKeys(['ctrl', 'numpad1'])).toThrow('preset combo uses an unknown key: ctrl+numpad1');
  });
});

describe('applying and removing packs', () => {
  it('First Stream twice: 4 rules and a stage widget, then nothing new', () => {
    const first = applyPack(withoutStage(), pack('first_stream'));
    expect(first).toMatchObject({ addedRules: 4, skippedRules: 0, addedWidgets: 1, skippedWidgets: 0 });
    expect(first.config.actions.map((r) => r.id)).toEqual([
      'preset_first_stream_gift', 'preset_first_stream_follow', 'preset_first_stream_subscribe', 'preset_first_stream_likes',
    ]);
    const stage = first.config.scenes[0].widgets.at(-1)!;
    expect(stage).toMatchObject({ id: 'preset_first_stream_w_stage', kind: 'stage', name: 'Action stage', rect: { x: 120, y: 700, w: 800, h: 660 } });
    const again = applyPack(first.config, pack('first_stream'));
    expect(again).toMatchObject({ addedRules: 0, skippedRules: 4, addedWidgets: 0 });
  });

  it('Boss Fight on a scene with a stage widget adds 4 rules and its HP counter; removing it leaves the other stage', () => {
    const base = applyPack(withoutStage(), pack('first_stream')).config;
    const boss = applyPack(base, pack('boss_fight'));
    expect(boss).toMatchObject({ addedRules: 4, addedWidgets: 1 });
    expect(widgetIds(boss.config)).toContain('preset_boss_fight_w_hp');
    expect(boss.config.actions[5].effects.counter).toEqual({ widgetId: 'preset_boss_fight_w_hp', by: -3 });
    const removed = removePack(boss.config, pack('boss_fight'));
    expect(removed).toMatchObject({ removedRules: 4, removedWidgets: 1 });
    expect(widgetIds(removed.config)).toContain('preset_first_stream_w_stage');
    expect(removed.config.actions).toHaveLength(4);
  });

  it('the automatic stage widget of a pack stays when that pack is removed', () => {
    const applied = applyPack(withoutStage(), pack('gift_war')).config;
    const removed = removePack(applied, pack('gift_war'));
    expect(removed).toMatchObject({ removedRules: 4, removedWidgets: 0 });
    expect(widgetIds(removed.config)).toContain('preset_gift_war_w_stage');
  });

  it('Just Chatting turns the voice on with comments and gifts read; removing it leaves the voice on', () => {
    const applied = applyPack(defaultConfig(TOKEN), pack('just_chatting')).config;
    expect(applied.tts).toMatchObject({ enabled: true, readComments: true, readGifts: true, sayName: true });
    expect(applied.scenes[0].widgets).toHaveLength(4);
    expect(removePack(applied, pack('just_chatting')).config.tts.enabled).toBe(true);
  });

  it.each([
    ['Minecraft without a typed name targets javaw', 'game_minecraft', 'javaw', 'javaw'],
    ['a typed name replaces the profile\'s', 'game_minecraft', ' javaw-beta ', 'javaw-beta'],
    ['Chat Controls Me takes the typed name', 'chat_controls_me', 'MyGame', 'MyGame'],
  ])('%s', (_name, id, typed, target) => {
    const applied = applyPack(defaultConfig(TOKEN), pack(id), { targetProcess: typed }).config;
    expect(new Set(applied.actions.map((r) => r.effects.keys?.targetProcess))).toEqual(new Set([target]));
  });

  it.each([
    ['Racing Games', 'game_racing', undefined],
    ['Racing Games with a blank name', 'game_racing', '   '],
    ['Chat Controls Me', 'chat_controls_me', ''],
  ])('refuses %s without a program name', (_name, id, targetProcess) => {
    expect(() => applyPack(defaultConfig(TOKEN), pack(id), { targetProcess })).toThrow(
      `"${pack(id).name.en}" needs the target program's name before it can be applied.`,
    );
  });

  it('never changes a rule that is there, and counts progress over the pack\'s own ids', () => {
    const config = defaultConfig(TOKEN);
    config.actions = [{ ...applyPack(config, pack('pk_battle')).config.actions[1], name: 'My own push' }];
    const applied = applyPack(config, pack('pk_battle'));
    expect(applied).toMatchObject({ addedRules: 3, skippedRules: 1, addedWidgets: 3 });
    expect(applied.config.actions[0].name).toBe('My own push');
    expect(packProgress(config, pack('pk_battle'))).toEqual({ appliedRules: 1, totalRules: 4, appliedWidgets: 0, totalWidgets: 3 });
    expect(packProgress(applied.config, pack('pk_battle'))).toEqual({ appliedRules: 4, totalRules: 4, appliedWidgets: 3, totalWidgets: 3 });
  });
});

describe('what a pack card says', () => {
  it('tells which packs press real keys', () => {
    expect([...PRESET_PACKS, ...GAME_PROFILE_PACKS].filter(packPressesKeys).map((p) => p.id)).toEqual([
      'chat_controls_me', 'game_minecraft', 'game_gta5', 'game_fortnite', 'game_racing',
    ]);
  });

  it.each([
    ['a user rule answering "jump" clashes with Minecraft', [chatCommand('Jump', 'hello')], true, ['Jump']],
    ['a disabled rule does not', [chatCommand('jump')], false, []],
    ['several words, sorted and once each', [chatCommand('left', '!inv'), chatCommand('left')], true, ['!inv', 'left']],
    ['no chat rule, no clash', [], true, []],
    ['each word once, letter case aside, as the first rule spells it', [chatCommand('!jump', 'Jump'), chatCommand('jump', '!JUMP', 'crouch')], true, ['!jump', 'crouch', 'Jump']],
  ])('%s', (_name, triggers, enabled, words) => {
    const config = defaultConfig(TOKEN);
    config.actions = triggers.map((trigger, i) => ({ ...packRule(`mine ${i}`, trigger, {}), enabled, id: `a_${i}` }));
    expect(packClashes(config, pack('game_minecraft'))).toEqual(words);
  });

  it('Fortnite against Minecraft and GTA V lists each word once', () => {
    let config = applyPack(defaultConfig(TOKEN), pack('game_minecraft')).config;
    config = applyPack(config, pack('game_gta5')).config;
    config.actions.push({ ...packRule('mine', chatCommand('!dance', 'Jump', 'crouch'), {}), id: 'a_mine' });
    expect(packClashes(config, pack('game_fortnite'))).toEqual(['!dance', '!jump', 'crouch', 'jump']);
  });

  it('the pack\'s own applied rules never clash with it', () => {
    const applied = applyPack(defaultConfig(TOKEN), pack('game_minecraft')).config;
    expect(packClashes(applied, pack('game_minecraft'))).toEqual([]);
    expect(packClashes(applied, pack('game_gta5'))).toEqual(['!jump', 'jump']);
  });

  it.each([
    ['pk', ['pk_battle', 'gift_war', 'first_stream']],
    ['talk', ['just_chatting', 'first_stream']],
    ['nonsense', []],
  ])('with the path %s the suiting packs come first, in the list\'s own order', (role, suiting) => {
    const order = orderForPath(PRESET_PACKS, pathOf(role)).map((p) => p.id);
    const expectedFirst = PRESET_PACKS.map((p) => p.id).filter((id) => suiting.includes(id));
    expect(order.slice(0, expectedFirst.length)).toEqual(expectedFirst);
    expect(order.slice(expectedFirst.length)).toEqual(PRESET_PACKS.map((p) => p.id).filter((id) => !suiting.includes(id)));
  });

  it('the pk path puts First Stream, Gift War and PK Battle first', () => {
    expect(orderForPath(PRESET_PACKS, pathOf('pk')).map((p) => p.id)).toEqual([
      'first_stream', 'gift_war', 'pk_battle', 'boss_fight', 'just_chatting', 'singing', 'chat_controls_me',
    ]);
  });

  it('a stage widget is recognised by its kind, not its id', () => {
    const config = withoutStage();
    config.scenes[0].widgets.push(newWidget('stage', 'w_mine', 'My stage', { x: 0, y: 0, w: 10, h: 10 }));
    expect(applyPack(config, pack('first_stream')).addedWidgets).toBe(0);
  });
});

describe('what the streamer made of an applied pack', () => {
  const edit = (config: OverlayConfig, id: string, change: object) => ({
    ...config,
    actions: config.actions.map((rule) => (rule.id === id ? { ...rule, ...change } : rule)),
  });
  const giftWar = applyPack(defaultConfig(TOKEN), pack('gift_war')).config;

  it.each([
    ['as applied', giftWar, 'gift_war', []],
    ['only switched off', edit(giftWar, 'preset_gift_war_tier1', { enabled: false }), 'gift_war', []],
    ['renamed', edit(giftWar, 'preset_gift_war_tier1', { name: 'Mine' }), 'gift_war', ['preset_gift_war_tier1']],
    ['a filter added', edit(giftWar, 'preset_gift_war_tier3', { filters: { usernames: ['bigfan'], blockWords: [] } }), 'gift_war', ['preset_gift_war_tier3']],
    ['read back from the bridge with empty slots as null', JSON.parse(JSON.stringify({
      ...giftWar, actions: giftWar.actions.map((r) => ({ ...r, effects: { sound: null, video: null, ...r.effects } })),
    })) as OverlayConfig, 'gift_war', []],
    ['a profile on its own program', applyPack(defaultConfig(TOKEN), pack('game_minecraft')).config, 'game_minecraft', []],
    ['a profile on a typed program', applyPack(defaultConfig(TOKEN), pack('game_minecraft'), { targetProcess: 'javaw-beta' }).config, 'game_minecraft', pack('game_minecraft').rules.map((r) => `preset_game_minecraft_${r.slug}`)],
  ] as const)('changed rules of a pack %s', (_name, config, id, changed) => {
    expect(changedPackRules(config, pack(id)).map((rule) => rule.id)).toEqual(changed);
  });

  it('what removing it costs: its rules there and how many were changed', () => {
    const config = edit(edit(giftWar, 'preset_gift_war_tier1', { name: 'Mine' }), 'preset_gift_war_tier2', { enabled: false });
    expect(packRemoval(config, pack('gift_war'))).toMatchObject({ rules: 4, changed: 1 });
    expect(packRemoval(config, pack('boss_fight'))).toBeNull();
  });

  it('Racing Games on RaceOne, pointed at RaceTwo: only that pack\'s key targets change', () => {
    let config = applyPack(defaultConfig(TOKEN), pack('game_racing'), { targetProcess: 'RaceOne' }).config;
    config = applyPack(config, pack('chat_controls_me'), { targetProcess: 'MyGame' }).config;
    expect(packTargets(config, pack('game_racing'))).toEqual(['RaceOne']);
    const moved = retargetPack(config, pack('game_racing'), ' RaceTwo ');
    expect(packTargets(moved, pack('game_racing'))).toEqual(['RaceTwo']);
    expect(packTargets(moved, pack('chat_controls_me'))).toEqual(['MyGame']);
    const strip = (c: OverlayConfig) => c.actions.map((r) => ({ ...r, effects: { ...r.effects, keys: r.effects.keys && { ...r.effects.keys, targetProcess: '' } } }));
    expect(strip(moved)).toEqual(strip(config));
    expect(packTargets(defaultConfig(TOKEN), pack('game_racing'))).toEqual([]);
  });
});
