import { describe, expect, it } from 'vitest';
import { STREAM_TOOLS_ACTIONS } from '../../../i18n/families/streamTools/actions';
import { fillPlaceholders, type Translate } from '../../../i18n/translator';
import { ActionRuleSchema, newWidget, type ActionRule, type MediaItem, type Scene, type Trigger } from '../../config';
import {
  firedRecently,
  newRule,
  newRuleName,
  parseList,
  publicFeedAddress,
  rehearsalReminder,
  rulesInFilter,
  showsFilterChips,
  switchTrigger,
  testEventFor,
  testFires,
} from './ruleParts';
import { effectSummary, ruleMeta, samplify, triggerSummary } from './summaries';
import { widgetChoices } from './widgetChoices';

const english: Record<string, string> = STREAM_TOOLS_ACTIONS.en;
const t: Translate = (key, vars) => fillPlaceholders(english[key], vars);
const rule = (fields: Record<string, unknown> = {}): ActionRule =>
  ActionRuleSchema.parse({ id: 'a_1', trigger: { type: 'follow' }, ...fields });

describe('new rules', () => {
  it.each([
    [[], 'My rule'],
    [['Other'], 'My rule'],
    [['My rule'], 'My rule 2'],
    [['My rule', 'My rule 2'], 'My rule 3'],
    [['My rule', 'My rule 3'], 'My rule 2'],
  ])('names after %j: %s', (names, expected) => {
    expect(newRuleName(names.map((name) => rule({ name })))).toBe(expected);
  });

  it('makes a gift rule with a thank-you text and an id counting the rules before it', () => {
    const made = newRule([rule(), rule()], 36);
    expect(made.id).toBe('a_102');
    expect(made.trigger).toEqual({ type: 'gift_min', minDiamonds: 100 });
    expect(made.effects).toEqual({ text: { template: { en: 'Thank you {name}!', ar: 'شكراً {name}!' }, durationMs: 5000, color: '#ffffff', fontSize: 48 } });
    expect(ActionRuleSchema.parse(made)).toEqual(made);
  });
});

describe('triggerSummary', () => {
  it.each<[Trigger, string]>([
    [{ type: 'gift_min', minDiamonds: 100 }, 'A gift worth at least 100'],
    [{ type: 'gift_named', giftIds: ['Rose', 'Lion', 'Galaxy', 'Universe'] }, 'A specific gift: Rose, Lion, Galaxy…'],
    [{ type: 'gift_named', giftIds: ['Rose', 'Lion', 'Galaxy'] }, 'A specific gift: Rose, Lion, Galaxy'],
    [{ type: 'gift_named', giftIds: [] }, 'A specific gift'],
    [{ type: 'like_milestone', every: 500 }, 'Every N likes: 500'],
    [{ type: 'comment_keyword', keywords: ['!hi', '!yo'], matchMode: 'contains', caseSensitive: false }, 'A comment contains !hi, !yo'],
    [{ type: 'user_join', usernames: ['a', 'b', 'c', 'd'] }, 'A specific viewer joins: a, b, c…'],
    [{ type: 'emoji', emojis: ['🔥', '🎉', '💖', '🌹', '🦁', '🚀'] }, 'An emoji in a comment: 🔥 🎉 💖 🌹 🦁'],
    [{ type: 'team_level', min: 7 }, 'A fan-club member of level 7'],
    [{ type: 'goal_complete', goalId: 'w1' }, 'A goal is reached'],
    [{ type: 'share' }, 'Someone shares'],
  ])('%j → %s', (trigger, expected) => {
    expect(triggerSummary(t, trigger)).toBe(expected);
  });
});

describe('ruleMeta', () => {
  const withText = (en: string, more: Record<string, unknown> = {}) =>
    rule({ effects: { text: { template: { en, ar: 'عربي' } } }, ...more });
  it.each([
    ['a 60-character template is cut to 47 and "…"', withText('x'.repeat(60)), `${'x'.repeat(47)}…`],
    ['48 characters stay whole', withText('y'.repeat(48)), 'y'.repeat(48)],
    ['49 characters are cut', withText('z'.repeat(49)), `${'z'.repeat(47)}…`],
    ['samples fill the template', withText('Thank you {name} for {count} {gift}s'), 'Thank you Layla for 3 Roses'],
    ['delay and cooldown', rule({ visualDelayMs: 1250, cooldownMs: 30400 }), 'waits 1.3s first · at most once every 30s'],
    ['all three parts', withText('Hi', { visualDelayMs: 500, cooldownMs: 2000 }), 'Hi · waits 0.5s first · at most once every 2s'],
    ['nothing', rule(), ''],
  ])('%s', (_name, subject, expected) => {
    expect(ruleMeta(t, subject, 'en')).toBe(expected);
  });

  it('takes the Arabic template when the page reads right to left', () => {
    expect(ruleMeta(t, withText('Hi'), 'ar')).toBe('عربي');
  });
});

describe('the setup\'s own texts in a summary are marked, ours are not', () => {
  const mark = (text: string) => `[${text}]`;
  it.each<[string, () => string, string]>([
    ['gift names, the first three', () => triggerSummary(t, { type: 'gift_named', giftIds: ['Rose', 'Lion', 'Galaxy', 'Universe'] }, mark), 'A specific gift: [Rose], [Lion], [Galaxy]…'],
    ['keywords', () => triggerSummary(t, { type: 'comment_keyword', keywords: ['!hi', '!yo'], matchMode: 'contains', caseSensitive: false }, mark), 'A comment contains [!hi], [!yo]'],
    ['viewer names', () => triggerSummary(t, { type: 'user_join', usernames: ['a'] }, mark), 'A specific viewer joins: [a]'],
    ['emojis', () => triggerSummary(t, { type: 'emoji', emojis: ['🔥', '🎉'] }, mark), 'An emoji in a comment: [🔥] [🎉]'],
    ['a number of ours', () => triggerSummary(t, { type: 'gift_min', minDiamonds: 100 }, mark), 'A gift worth at least 100'],
    ['the words, cut, beside the cooldown', () => ruleMeta(t, rule({ effects: { text: { template: { en: 'x'.repeat(60), ar: '' } } }, cooldownMs: 2000 }), 'en', mark), `[${'x'.repeat(47)}…] · at most once every 2s`],
  ])('%s', (_name, summary, expected) => {
    expect(summary()).toBe(expected);
  });
});

describe('effectSummary', () => {
  const media: MediaItem[] = [{ id: 'm1', name: 'Drum roll', kind: 'audio', file: 'a.mp3', mime: 'audio/mpeg', sizeBytes: 1, addedAt: 0 }];
  it.each([
    ['a known sound', { sound: { mediaId: 'm1' } }, 'sound', 'Drum roll'],
    ['a missing file', { image: { mediaId: 'gone' } }, 'image', 'File missing — pick another'],
    ['no file', { video: { mediaId: '' } }, 'video', 'None'],
    ['no keys', { keys: {} }, 'keys', 'None'],
    ['keys', { keys: { combo: ['ctrl', 'f5'] } }, 'keys', 'ctrl + f5'],
    ['no address', { webhook: {} }, 'webhook', 'None'],
    ['an effect', { effect: { kind: 'coins_hero' } }, 'effect', 'Coins — hero coin'],
    ['a positive counter', { counter: { by: 5 } }, 'counter', '+5'],
    ['a negative counter', { counter: { by: -2 } }, 'counter', '-2'],
    ['a zero counter', { counter: { by: 0 } }, 'counter', '0'],
    ['a countdown', { countdown: { seconds: -60 } }, 'countdown', '-60s'],
    ['a voice line', { tts: { template: { en: 'Welcome {name}', ar: '' } } }, 'tts', 'Welcome {name}'],
  ] as const)('%s', (_name, effects, slot, expected) => {
    expect(effectSummary(t, rule({ effects }), slot, media, 'en')).toBe(expected);
  });
});

it('samplify replaces every placeholder, every time', () => {
  expect(samplify('{name}{name} {gift} {count} {diamonds} {other}')).toBe('LaylaLayla Rose 3 100 {other}');
});

describe('the test event of a trigger, and whether it can fire the rule', () => {
  it.each<[Trigger, object, boolean]>([
    [{ type: 'gift_min', minDiamonds: 250 }, { kind: 'gift', giftName: 'Lion', diamonds: 250 }, true],
    [{ type: 'gift_named', giftIds: [] }, { kind: 'gift', giftName: 'Rose', diamonds: 1 }, true],
    [{ type: 'gift_named', giftIds: ['Galaxy', 'Lion'] }, { kind: 'gift', giftName: 'Galaxy', diamonds: 1 }, true],
    [{ type: 'like_milestone', every: 10 }, { kind: 'like' }, true],
    [{ type: 'subscribe' }, { kind: 'subscribe' }, true],
    [{ type: 'comment_keyword', keywords: [], matchMode: 'contains', caseSensitive: false }, { kind: 'comment', text: 'hello' }, true],
    [{ type: 'comment_keyword', keywords: ['!go'], matchMode: 'equals', caseSensitive: true }, { kind: 'comment', text: '!go' }, true],
    [{ type: 'emoji', emojis: [] }, { kind: 'comment', text: '🔥' }, true],
    [{ type: 'team_level', min: 3 }, { kind: 'comment', text: 'test' }, false],
    [{ type: 'user_join', usernames: ['vip'] }, { kind: 'comment', text: 'test' }, false],
    [{ type: 'goal_complete', goalId: 'g1' }, { kind: 'comment', text: 'test' }, false],
  ])('%j', (trigger, expected, fires) => {
    expect(testEventFor(trigger)).toEqual(expected);
    expect(testFires(trigger)).toBe(fires);
  });
});

it('remembers each type’s trigger while switching back and forth', () => {
  const keywords: Trigger = { type: 'comment_keyword', keywords: ['!hi'], matchMode: 'startsWith', caseSensitive: false };
  const toFollow = switchTrigger({}, keywords, 'follow');
  expect(toFollow.trigger).toEqual({ type: 'follow' });
  const toGift = switchTrigger(toFollow.memory, toFollow.trigger, 'gift_min');
  expect(toGift.trigger).toEqual({ type: 'gift_min', minDiamonds: 100 });
  const back = switchTrigger(toGift.memory, { type: 'gift_min', minDiamonds: 7 }, 'comment_keyword');
  expect(back.trigger).toEqual(keywords);
  expect(switchTrigger(back.memory, back.trigger, 'gift_min').trigger).toEqual({ type: 'gift_min', minDiamonds: 7 });
});

describe('filters', () => {
  const types = ['gift_min', 'like_milestone', 'comment_keyword', 'emoji', 'follow', 'goal_complete'] as const;
  const rules = types.map((type, i) => ActionRuleSchema.parse({ id: `a_${i}`, trigger: { type } }));
  it('show chips from six rules on', () => {
    expect(showsFilterChips(rules.slice(0, 5))).toBe(false);
    expect(showsFilterChips(rules)).toBe(true);
  });
  it.each([
    ['all', ['gift_min', 'like_milestone', 'comment_keyword', 'emoji', 'follow', 'goal_complete']],
    ['gifts', ['gift_min']],
    ['likes', ['like_milestone']],
    ['chat', ['comment_keyword', 'emoji']],
    ['other', ['follow', 'goal_complete']],
  ] as const)('%s', (filter, expected) => {
    expect(rulesInFilter(rules, filter).map((r) => r.trigger.type)).toEqual(expected);
  });
});

it.each([
  [' a, ,b ,, c ', ['a', 'b', 'c']],
  ['', []],
  [' , ', []],
])('the list %j', (typed, expected) => {
  expect(parseList(typed)).toEqual(expected);
});

it.each([
  ['http://127.0.0.1:21300/overlay/scene?token=x', 'http://127.0.0.1:21300/overlay/api/events?key=k1'],
  ['http://127.0.0.1/overlay/scene', 'http://127.0.0.1:21211/overlay/api/events?key=k1'],
  ['', 'http://127.0.0.1:21211/overlay/api/events?key=k1'],
  ['', 'http://127.0.0.1:21211/overlay/api/events?key=my%20key%26x%3D1', 'my key&x=1'],
  ['', 'http://127.0.0.1:21211/overlay/api/events?key=%23%D9%85%D9%81%D8%AA%D8%A7%D8%AD', '#مفتاح'],
])('the feed address for %j', (sceneUrl, expected, key = 'k1') => {
  expect(publicFeedAddress(sceneUrl, key)).toBe(expected);
});

it.each([
  ['r1', 1000, true],
  ['r1', 2399, true],
  ['r1', 2400, false],
  ['r2', 1000, false],
])('rule %s drawn at %d shows fired: %s', (id, now, expected) => {
  expect(firedRecently(id, 'r1', 1000, now)).toBe(expected);
});

it.each([
  [null, null],
  [{ running: false, verdict: null, rulesChanged: null }, 'never'],
  [{ verdict: { ok: true }, rulesChanged: null }, null],
  [{ verdict: { ok: true }, rulesChanged: { changed: false } }, null],
  [{ verdict: { ok: true }, rulesChanged: { changed: 'yes' } }, null],
  [{ verdict: { ok: true }, rulesChanged: { changed: true } }, 'changed'],
])('the reminder for %j is %s', (state, expected) => {
  expect(rehearsalReminder(state)).toBe(expected);
});

describe('the widgets a rule can point at', () => {
  const rect = { x: 0, y: 0, w: 10, h: 10 };
  const scenes: Scene[] = [
    { id: 's1', name: 'Portrait', canvas: { w: 1080, h: 1920 }, widgets: [newWidget('goal', 'g1', 'Likes goal', rect), newWidget('counter', 'c1', '', rect)] },
    { id: 's2', name: 'Battle', canvas: { w: 1080, h: 1920 }, widgets: [newWidget('goal', 'g2', 'Coins goal', rect), newWidget('countdown', 'd1', 'Clock', rect)] },
  ];
  it.each([
    ['goals of every scene, the inactive one too', 'goal', 'g2', [['g1', 'Likes goal', 'Portrait'], ['g2', 'Coins goal', 'Battle']], false],
    ['a lost goal', 'goal', 'gone', [['g1', 'Likes goal', 'Portrait'], ['g2', 'Coins goal', 'Battle']], true],
    ['nothing chosen yet is not lost', 'countdown', '', [['d1', 'Clock', 'Battle']], false],
    ['an unnamed counter by its id', 'counter', 'c1', [['c1', 'c1', 'Portrait']], false],
    ['a kind no scene has', 'leaderboard', '', [], false],
  ] as const)('%s', (_name, kind, current, expected, missing) => {
    const got = widgetChoices(scenes, kind, current);
    expect(got.choices.map((c) => [c.id, c.name, c.scene])).toEqual(expected);
    expect(got.missing).toBe(missing);
  });
});
