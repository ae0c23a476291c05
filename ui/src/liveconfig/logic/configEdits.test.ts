import { describe, expect, it } from 'vitest';
import {
  addChatWord, clearDeathRescue, clearResetRescue, commentHintWords, editDeath, fieldValueFromBox, likeGoalFromBox,
  likeResetFromBox, likeResetNote, likeStepLabel, pickDeathRescue, pickResetRescue,
} from './configEdits';
import { defaultLiveConfig } from './defaultLiveConfig';
import { NO_ROW_TUNING, type GameTuning } from './tuning';
import type { DeathSetting, LiveConfig } from './types';

const base = defaultLiveConfig({ id: 'racer', events: ['gifts', 'comments'] });
const withWords = (...words: string[]): LiveConfig => ({
  ...base,
  commands: words.map((word) => ({ word, effect: 'jump', intensity: 2, enabled: true })),
});

describe('addChatWord', () => {
  it.each([
    { name: 'a new word is trimmed and appended', words: ['jump'], typed: '  boost ', outcome: 'added', last: { word: 'boost', effect: 'boostUp', intensity: 2, enabled: true } },
    { name: 'the same word in capitals is a duplicate', words: ['jump'], typed: 'JUMP', outcome: 'duplicate' },
    { name: 'a duplicate ignores the spaces around it', words: ['Jump'], typed: ' jump ', outcome: 'duplicate' },
    { name: 'only spaces are ignored', words: [], typed: '   ', outcome: 'ignored' },
  ])('$name', ({ words, typed, outcome, last }) => {
    const result = addChatWord(withWords(...words), typed, ['boostUp', 'none']);
    expect(result.kind).toBe(outcome);
    if (result.kind === 'added') expect(result.config.commands.at(-1)).toEqual(last);
  });

  it('takes "none" when the game has no gift effects', () => {
    const result = addChatWord(base, 'go', []);
    expect(result.kind === 'added' && result.config.commands[0].effect).toBe('none');
  });

  it('"jump" then "JUMP" add one word', () => {
    const first = addChatWord(base, 'jump', ['jump']);
    if (first.kind !== 'added') throw new Error('not added');
    expect(addChatWord(first.config, 'JUMP', ['jump']).kind).toBe('duplicate');
    expect(first.config.commands.map((c) => c.word)).toEqual(['jump']);
  });
});

describe('commentHintWords', () => {
  it('takes the first three enabled words in capitals', () => {
    const config = withWords('go', 'off', 'left', 'right', 'up');
    config.commands[1] = { ...config.commands[1], enabled: false };
    expect(commentHintWords(config.commands)).toBe('GO, LEFT, RIGHT');
    expect(commentHintWords([])).toBe('');
  });
});

describe('the like boxes and steps', () => {
  it.each([
    { text: '750', goal: 750, reset: 750 },
    { text: '1234.6', goal: 1235, reset: 1235 },
    { text: '0', goal: null, reset: 0 },
    { text: '-5', goal: null, reset: null },
    { text: '', goal: null, reset: null },
    { text: 'many', goal: null, reset: null },
  ])('"$text" → goal $goal, reset $reset', ({ text, goal, reset }) => {
    expect([likeGoalFromBox(text), likeResetFromBox(text)]).toEqual([goal, reset]);
  });

  it('labels 200, 500, 1k, 2.5k, 5k and 25k … 250k', () => {
    expect([200, 500, 1000, 2500, 5000, 25_000, 250_000].map(likeStepLabel)).toEqual(['200', '500', '1k', '2.5k', '5k', '25k', '250k']);
  });
});

describe('likeResetNote', () => {
  const rescue = (giftName: string, seconds: number) => ({ giftName, seconds, icon: '' });
  it.each([
    { name: 'off', likes: 0, rescue: rescue('Rose', 60), note: { kind: 'never' } },
    { name: 'a rescue gift with time', likes: 25_000, rescue: rescue('Rose', 45), note: { kind: 'rescued', likes: 25_000, seconds: 45, gift: 'Rose' } },
    { name: 'no rescue gift', likes: 50_000, rescue: rescue('', 60), note: { kind: 'immediate', likes: 50_000 } },
    { name: 'a gift but no time', likes: 50_000, rescue: rescue('Rose', 0), note: { kind: 'immediate', likes: 50_000 } },
  ])('$name', ({ likes, rescue, note }) => {
    expect(likeResetNote({ likeReset: { likes }, resetRescue: rescue })).toEqual(note);
  });
});

describe('fieldValueFromBox', () => {
  it.each([
    { text: '', max: 999, value: 0 },
    { text: '12.4', max: 999, value: 12 },
    { text: '5000', max: 999, value: 999 },
    { text: '-3', max: 999, value: 0 },
    { text: '5000000', max: 0, value: 5_000_000 }, // no cap
    { text: 'x', max: 999, value: null },
  ])('"$text" up to $max → $value', ({ text, max, value }) => {
    expect(fieldValueFromBox(text, max)).toBe(value);
  });
});

describe('the death edits', () => {
  const row: GameTuning = { ...NO_ROW_TUNING, steps: () => [10, 100, 700, 1000, 2000] };
  const withDeath = (death: Partial<DeathSetting>): LiveConfig => ({ ...base, death: death as DeathSetting });

  it.each([
    { name: 'a gift picked at 0 seconds sets 30', death: { mode: 'back', back: 0, seconds: 0, giftName: '', icon: '' }, edit: 'pick', result: { mode: 'back', back: 0, seconds: 30, giftName: 'Rose', icon: 'rose.png' } },
    { name: 'a gift picked keeps a hold already set', death: { mode: 'reset', back: 500, seconds: 90, giftName: 'Lion', icon: 'l.png' }, edit: 'pick', result: { mode: 'reset', back: 500, seconds: 90, giftName: 'Rose', icon: 'rose.png' } },
    { name: 'clearing the rescue keeps the rest', death: { mode: 'back', back: 40, seconds: 20, giftName: 'Lion', icon: 'l.png' }, edit: 'clear', result: { mode: 'back', back: 40, seconds: 20, giftName: '', icon: '' } },
    { name: 'any edit fills missing members', death: { seconds: 10 }, edit: 'mode', result: { mode: 'back', back: 700, seconds: 10, giftName: '', icon: '' } },
    { name: 'an empty death object', death: {}, edit: 'seconds', result: { mode: 'reset', back: 700, seconds: 120, giftName: '', icon: '' } },
  ])('$name', ({ death, edit, result }) => {
    const config = withDeath(death as Partial<DeathSetting>);
    const edited =
      edit === 'pick' ? pickDeathRescue(config, row, { giftName: 'Rose', icon: 'rose.png' })
      : edit === 'clear' ? clearDeathRescue(config, row)
      : edit === 'mode' ? editDeath(config, row, { mode: 'back' })
      : editDeath(config, row, { seconds: 120 });
    expect(edited.death).toEqual(result);
  });
});

describe('the reset rescue edits', () => {
  it.each([
    { name: 'a pick keeps the seconds', seconds: 45, edit: 'pick', result: { seconds: 45, giftName: 'Rose', icon: '' } },
    { name: 'a pick with no seconds takes 60', seconds: 0, edit: 'pick', result: { seconds: 60, giftName: 'Rose', icon: '' } },
    { name: 'clearing keeps the seconds and empties the gift', seconds: 20, edit: 'clear', result: { seconds: 20, giftName: '', icon: '' } },
  ])('$name', ({ seconds, edit, result }) => {
    const config: LiveConfig = { ...base, resetRescue: { seconds, giftName: 'Lion', icon: 'l.png' } };
    const edited = edit === 'pick' ? pickResetRescue(config, { giftName: 'Rose' }) : clearResetRescue(config);
    expect(edited.resetRescue).toEqual(result);
  });
});
