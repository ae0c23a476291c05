import { describe, expect, it } from 'vitest';
import {
  cardSecondLine,
  formatBytes,
  formatDuration,
  formatGigabytes,
  formatSpeed,
  gamesCount,
  progressTexts,
  remainingSeconds,
  stateColour,
  stateLabel,
} from './format';
import { makeTranslator } from '../../i18n/translator';
import { en, gameEntry } from './testSupport';
import type { DownloadEntry } from './types';

describe('formatGigabytes', () => {
  it.each([
    [Number.NaN, '0 KB'],
    [Number.POSITIVE_INFINITY, '0 KB'],
    [0, '0 KB'],
    [-2, '0 KB'],
    [0.0000001, '1 KB'],
    [0.0005, '500 KB'],
    [0.005, '5.0 MB'],
    [0.0099, '9.9 MB'],
    [0.5, '500 MB'],
    [0.9996, '1000 MB'],
    [1, '1.0 GB'],
    [1.234, '1.2 GB'],
    [12, '12.0 GB'],
  ])('%s GB reads %s', (gigabytes, text) => {
    expect(formatGigabytes(gigabytes)).toBe(text);
  });
});

describe('formatBytes', () => {
  it.each([
    [-5, '0 KB'],
    [0, '0 KB'],
    [52_000_000, '52 MB'],
    [1_234_000_000, '1.2 GB'],
    [500_000, '500 KB'],
  ])('%s bytes read %s', (bytes, text) => {
    expect(formatBytes(bytes)).toBe(text);
  });
});

describe('formatSpeed', () => {
  it.each([
    [-5, '0 B/s'],
    [Number.NaN, '0 B/s'],
    [0, '0 B/s'],
    [1023, '1023 B/s'],
    [1024, '1 KB/s'],
    [943718, '922 KB/s'],
    [943719, '0.9 MB/s'],
    [10 * 1_048_576 - 1, '10.0 MB/s'],
    [10 * 1_048_576, '10 MB/s'],
    [25.6 * 1_048_576, '26 MB/s'],
  ])('%s B/s reads %s', (speed, text) => {
    expect(formatSpeed(speed)).toBe(text);
  });
});

describe('remainingSeconds', () => {
  it.each([
    { name: 'a usable speed', got: 1000, total: 3048, speed: 1024, left: 2 },
    { name: 'a speed of 1023', got: 0, total: 10_000, speed: 1023, left: undefined },
    { name: 'no speed', got: 0, total: 10_000, speed: undefined, left: undefined },
    { name: 'no total', got: 0, total: undefined, speed: 4096, left: undefined },
    { name: 'a total of 0', got: 0, total: 0, speed: 4096, left: undefined },
    { name: 'everything received', got: 10_000, total: 10_000, speed: 4096, left: undefined },
    { name: 'more than a day', got: 0, total: 1024 * 86_400, speed: 1024, left: undefined },
    { name: 'just under a day', got: 0, total: 1024 * 86_399, speed: 1024, left: 86_399 },
  ])('$name', ({ got, total, speed, left }) => {
    expect(remainingSeconds(got, total, speed)).toBe(left);
  });
});

describe('formatDuration', () => {
  it.each([
    [Number.NaN, '0s'],
    [Number.POSITIVE_INFINITY, '0s'],
    [-4, '0s'],
    [0, '0s'],
    [59.4, '59s'],
    [59.6, '1m'],
    [60, '1m'],
    [200, '3m 20s'],
    [599, '9m 59s'],
    [600, '10m'],
    [3569, '59m'],
    [3570, '1h'],
    [3600, '1h'],
    [3900, '1h 5m'],
    [86_399, '24h'],
  ])('%s s reads %s', (seconds, text) => {
    expect(formatDuration(seconds)).toBe(text);
  });
});

describe('progressTexts', () => {
  const entry = (fields: Partial<DownloadEntry>): DownloadEntry => ({ gid: 'g', kind: 'install', pct: 0, sp: 0, st: 'queued', got: 0, ...fields });
  it.each([
    { name: 'paused', e: { st: 'paused', pct: 42.4, got: 5e8, total: 1e9 }, primary: '42%', secondary: 'Paused' },
    { name: 'queued with a total', e: { st: 'queued', total: 2e9 }, primary: 'Queued', secondary: '2.0 GB' },
    { name: 'queued without a total', e: { st: 'queued' }, primary: 'Queued', secondary: '' },
    { name: 'verifying with files', e: { st: 'verifying', pct: 50, filesDone: 5, filesTotal: 10 }, primary: '50% · 5 of 10 files', secondary: '' },
    { name: 'verifying before the files are known', e: { st: 'verifying', pct: 100 }, primary: '100%', secondary: '' },
    { name: 'downloading with a time', e: { st: 'downloading', pct: 25, got: 5e8, total: 2e9, sp: 2 * 1_048_576 }, primary: '25% · 500 MB of 2.0 GB', secondary: '2.0 MB/s · 12m left' },
    { name: 'downloading too slowly for a time', e: { st: 'downloading', pct: 1, got: 0, total: 2e9, sp: 1023 }, primary: '1% · 0 KB of 2.0 GB', secondary: '1023 B/s' },
    { name: 'downloading at speed 0', e: { st: 'downloading', pct: 0, total: 2e9, sp: 0 }, primary: '0% · 0 KB of 2.0 GB', secondary: '0 B/s · Calculating…' },
    { name: 'downloading without a total', e: { st: 'downloading', pct: 0, got: 3e6, sp: 2048 }, primary: '0%', secondary: '2 KB/s' },
  ] as const)('$name', ({ e, primary, secondary }) => {
    expect(progressTexts(entry(e), en)).toEqual({ primary, secondary });
  });
});

describe('stateLabel and stateColour', () => {
  it.each([
    ['installed', 'Installed', '#3FBF7F'],
    ['not_installed', 'Not installed', '#6E7687'],
    ['update_available', 'Update available', '#E0A33F'],
    ['queued', 'Queued', '#8AA6E8'],
    ['repairing', 'Repairing', '#6E7687'],
    ['failed', 'Failed', '#C4392F'],
    ['something else', 'Not installed', '#6E7687'],
  ])('%s reads %s in %s', (st, label, colour) => {
    expect(stateLabel(st, en)).toBe(label);
    expect(stateColour(st)).toBe(colour);
  });
});

describe('cardSecondLine', () => {
  it.each([
    { name: 'an update with a patch from the installed version', game: { st: 'update_available', ver: '1.2', latest: '1.3', size: 4, patchFrom: '1.2', patchSize: 0.3 }, line: 'v1.2 → v1.3 · 300 MB' },
    { name: 'an update with a patch from another version', game: { st: 'update_available', ver: '1.1', latest: '1.3', size: 4, patchFrom: '1.2', patchSize: 0.3 }, line: 'v1.1 → v1.3 · 4.0 GB' },
    { name: 'an update with a patch of unknown size', game: { st: 'update_available', ver: '1.2', latest: '1.3', size: 4, patchFrom: '1.2', patchSize: 0 }, line: 'v1.2 → v1.3 · 4.0 GB' },
    { name: 'a game not installed', game: { st: 'not_installed', ver: '1.3', latest: '1.3', size: 1.5 }, line: '1.5 GB' },
    { name: 'a game not installed of unknown size', game: { st: 'not_installed', ver: '1.3', latest: '1.3', size: 0 }, line: null },
    { name: 'an installed game', game: { st: 'installed', ver: '1.3', latest: '1.3', size: 1.5 }, line: null },
  ])('$name', ({ game, line }) => {
    expect(cardSecondLine({ ...gameEntry('a'), ...game })).toBe(line);
  });
});

describe('gamesCount', () => {
  const tr = (code: Parameters<typeof makeTranslator>[0]) => makeTranslator(code);
  it.each([
    ['en', 0, '0 games'],
    ['en', 1, '1 game'],
    ['en', 2, '2 games'],
    ['ar', 0, '0 لعبة'],
    ['ar', 1, '1 لعبة'],
    ['ar', 2, '2 لعبتان'],
    ['ar', 3, '3 ألعاب'],
    ['ar', 10, '10 ألعاب'],
    ['ar', 11, '11 لعبة'],
    ['ar', 100, '100 لعبة'],
    ['tr', 1, '1 oyun'],
    ['tr', 5, '5 oyun'],
    ['es', 1, '1 juego'],
    ['es', 6, '6 juegos'],
    ['ru', 1, '1 игра'],
    ['ru', 3, '3 игры'],
    ['ru', 5, '5 игр'],
    ['ru', 21, '21 игра'],
    ['pt', 1, '1 jogo'],
    ['pt', 0, '0 jogo'],
    ['pt', 2, '2 jogos'],
  ] as const)('%s %d: %s', (code, count, text) => {
    expect(gamesCount(count, tr(code))).toBe(text);
  });
});
