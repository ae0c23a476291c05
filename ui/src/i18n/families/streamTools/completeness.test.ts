import { describe, expect, it } from 'vitest';
import { LANGUAGES } from '../../languages';
import { STREAM_TOOLS } from '../streamTools';
import { STREAM_TOOLS_SCREENS } from '../streamToolsScreens';

const placeholders = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe.each([
  ['the stream-tools family', STREAM_TOOLS],
  ['the stream-tools screens family', STREAM_TOOLS_SCREENS],
])('%s', (_name, texts) => {
  const english: Record<string, string> = texts.en ?? {};

  it.each(LANGUAGES.filter((l) => l.code !== 'en'))('$code has every English key with the same placeholders', ({ code }) => {
    const own: Record<string, string> = texts[code] ?? {};
    expect(Object.keys(own).sort()).toEqual(Object.keys(english).sort());
    for (const [key, text] of Object.entries(own)) {
      expect({ key, placeholders: placeholders(text), same: text === english[key] }).toEqual({
        key,
        placeholders: placeholders(english[key]),
        same: false,
      });
    }
  });
});

it('the screens family shares no key with the start families', () => {
  const start = new Set(Object.keys(STREAM_TOOLS.en ?? {}));
  expect(Object.keys(STREAM_TOOLS_SCREENS.en ?? {}).filter((key) => start.has(key))).toEqual([]);
});
