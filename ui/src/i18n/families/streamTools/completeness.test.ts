import { describe, expect, it } from 'vitest';
import { LANGUAGES } from '../../languages';
import { STREAM_TOOLS } from '../streamTools';

const placeholders = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe('the stream-tools family', () => {
  const english = STREAM_TOOLS.en ?? {};

  it.each(LANGUAGES.filter((l) => l.code !== 'en'))('$code has every English key with the same placeholders', ({ code }) => {
    const own = STREAM_TOOLS[code] ?? {};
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
