import { isolated, textRuns } from './isolatedText';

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
