import { isolated, textRuns, withoutBidiControls } from './isolatedText';

describe('isolated names in a message', () => {
  it.each([
    ['plain text stays one run', 'Saved', [{ text: 'Saved', isolated: false }]],
    [
      'a name at the start',
      `${isolated('Orbit Party')} · أُغلقت اللعبة`,
      [
        { text: 'Orbit Party', isolated: true },
        { text: ' · أُغلقت اللعبة', isolated: false },
      ],
    ],
    [
      'a name at the end',
      `Starting LIVE services for ${isolated('Sky Climb')}`,
      [
        { text: 'Starting LIVE services for ', isolated: false },
        { text: 'Sky Climb', isolated: true },
      ],
    ],
    [
      'two names',
      `${isolated('a')} and ${isolated('b')}`,
      [
        { text: 'a', isolated: true },
        { text: ' and ', isolated: false },
        { text: 'b', isolated: true },
      ],
    ],
    ['an empty name leaves no run', `${isolated('')}x`, [{ text: 'x', isolated: false }]],
    ['an unclosed mark runs to the end', 'x\u2068name', [{ text: 'x', isolated: false }, { text: 'name', isolated: true }]],
    ['nothing', '', []],
  ])('%s', (_, message, runs) => {
    expect(textRuns(message)).toEqual(runs);
  });
});

describe('a text from outside drawn in our own text', () => {
  it.each([
    ['an override', 'Pic\u202Egnp.exe', 'Picgnp.exe'],
    ['a gift named like another', '\u202EesoR', 'esoR'],
    ['a stray isolate end', 'Sky\u2069 Climb', 'Sky Climb'],
    ['every embedding, override and isolate', '\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069x', 'x'],
    ['Arabic, untouched', 'لعبة الفضاء', 'لعبة الفضاء'],
    ['marks that are not controls, untouched', 'a\u200Fb\u200Ec', 'a\u200Fb\u200Ec'],
  ])('%s is drawn without its controls', (_, text, shown) => {
    expect(withoutBidiControls(text)).toBe(shown);
  });

  it.each([
    ['a stray isolate end cannot close the name early', `${isolated('Sky\u2069 Climb')} قيد التشغيل`, [
      { text: 'Sky Climb', isolated: true },
      { text: ' قيد التشغيل', isolated: false },
    ]],
    ['an override stays inside its name', `Installed ${isolated('Pic\u202Egnp.exe')}.`, [
      { text: 'Installed ', isolated: false },
      { text: 'Picgnp.exe', isolated: true },
      { text: '.', isolated: false },
    ]],
    ['an Arabic name in an English sentence', `Installed ${isolated('لعبة')}.`, [
      { text: 'Installed ', isolated: false },
      { text: 'لعبة', isolated: true },
      { text: '.', isolated: false },
    ]],
  ])('%s', (_, message, runs) => {
    expect(textRuns(message)).toEqual(runs);
  });
});
