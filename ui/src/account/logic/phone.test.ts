import { describe, expect, it } from 'vitest';
import { COUNTRY_CODES, formatPhone, isAcceptedPhone, normalisePhone, phonePreview } from './phone';

describe('COUNTRY_CODES', () => {
  it('holds the 208 codes, three-digit first, then two-digit, then 1 and 7', () => {
    expect(COUNTRY_CODES).toHaveLength(208);
    expect(new Set(COUNTRY_CODES).size).toBe(208);
    expect(COUNTRY_CODES.slice(0, 3)).toEqual(['211', '212', '213']);
    expect(COUNTRY_CODES.slice(-4)).toEqual(['95', '98', '1', '7']);
    expect(COUNTRY_CODES.findIndex((c) => c.length === 2)).toBe(COUNTRY_CODES.indexOf('20'));
    expect(COUNTRY_CODES.indexOf('20')).toBe(162);
  });
});

describe('normalisePhone / isAcceptedPhone / formatPhone', () => {
  it.each([
    { typed: '03 000 000', normal: '+9613000000', accepted: true, shown: '+961 3 000 000' },
    { typed: '00 44 20 7946 0958', normal: '+442079460958', accepted: true, shown: '+44 2 079 460 958' },
    { typed: '9613000000', normal: '+9613000000', accepted: true, shown: '+961 3 000 000' },
    { typed: '96130000', normal: '+96196130000', accepted: true, shown: '+961 96 130 000' },
    { typed: '1 234 567', normal: '+9611234567', accepted: true, shown: '+961 1 234 567' },
    { typed: '12', normal: '+96112', accepted: false, shown: '+961 12' },
    { typed: '+961 3 000 000', normal: '+9613000000', accepted: true, shown: '+961 3 000 000' },
    { typed: '+1 (415) 555-0100', normal: '+14155550100', accepted: true, shown: '+1 4 155 550 100' },
    { typed: '0', normal: '+961', accepted: false, shown: '+961' },
    { typed: 'call me', normal: '', accepted: false, shown: '' },
    { typed: '+', normal: '+', accepted: false, shown: '' },
    { typed: '+00', normal: '+00', accepted: false, shown: '' },
    { typed: '+999 1234 5678', normal: '+99912345678', accepted: true, shown: '+99912345678' },
  ])('$typed', ({ typed, normal, accepted, shown }) => {
    expect(normalisePhone(typed)).toBe(normal);
    expect(isAcceptedPhone(typed)).toBe(accepted);
    expect(formatPhone(typed)).toBe(shown);
  });

  it.each([
    { typed: '03 000 000', preview: '+961 3 000 000' },
    { typed: '  +961 3 000 000 ', preview: '' },
    { typed: '', preview: '' },
    { typed: '12', preview: '+961 12' },
  ])('shows "$preview" under "$typed"', ({ typed, preview }) => {
    expect(phonePreview(typed)).toBe(preview);
  });
});
