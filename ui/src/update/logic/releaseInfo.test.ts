import { describe, expect, it, vi } from 'vitest';
import { DEFAULT_RELEASE_INFO, fetchReleaseInfo, readReleaseInfo } from './releaseInfo';

const win = (extra: Record<string, unknown> = {}) => ({
  'windows-x86_64': { url: 'https://h/w.exe', size: 10, signature: 'sig-w', ...extra },
});

describe('readReleaseInfo', () => {
  it.each([
    {
      name: 'the Windows member',
      body: { version: '9.9.9', platforms: win() },
      expected: { size: 10, url: 'https://h/w.exe', signature: 'sig-w', mandatory: true },
    },
    {
      name: 'a differing version',
      body: { version: '9.9.8', size: 5, platforms: win() },
      expected: DEFAULT_RELEASE_INFO,
    },
    {
      name: 'no version named',
      body: { platforms: win() },
      expected: { size: 10, url: 'https://h/w.exe', signature: 'sig-w', mandatory: true },
    },
    {
      name: 'no Windows member but a top-level size',
      body: { version: '9.9.9', size: 52_000_000, platforms: { 'mac-arm': { url: 'x' } } },
      expected: { size: 52_000_000, url: '', signature: '', mandatory: true },
    },
    {
      name: 'no platforms at all',
      body: { version: '9.9.9', mandatory: false },
      expected: { size: 0, url: '', signature: '', mandatory: false },
    },
    {
      name: 'mandatory false in the member',
      body: { version: '9.9.9', mandatory: true, platforms: win({ mandatory: false }) },
      expected: { size: 10, url: 'https://h/w.exe', signature: 'sig-w', mandatory: false },
    },
    {
      name: 'mandatory false at the top, none in the member',
      body: { version: '9.9.9', mandatory: false, platforms: win() },
      expected: { size: 10, url: 'https://h/w.exe', signature: 'sig-w', mandatory: false },
    },
    {
      name: 'a member size missing falls back to the top-level size',
      body: { version: '9.9.9', size: 77, platforms: { 'windows-x86_64': { url: 'u', signature: 's' } } },
      expected: { size: 77, url: 'u', signature: 's', mandatory: true },
    },
    {
      name: "this build's own member before the Windows one",
      body: { version: '9.9.9', platforms: { ...win(), 'linux-x86_64': { url: 'https://h/l.run', size: 20, signature: 'sig-l' } } },
      expected: { size: 20, url: 'https://h/l.run', signature: 'sig-l', mandatory: true },
    },
    {
      name: 'members of the wrong type read as absent',
      body: { version: '9.9.9', size: 'big', platforms: win({ url: 3, size: -1, mandatory: 'no' }) },
      expected: { size: 0, url: '', signature: 'sig-w', mandatory: true },
    },
    { name: 'a JSON list', body: [1, 2], expected: DEFAULT_RELEASE_INFO },
  ])('$name', ({ body, expected }) => {
    expect(readReleaseInfo(body, '9.9.9')).toEqual(expected);
  });
});

describe('fetchReleaseInfo', () => {
  const answer = (status: number, body: string) => vi.fn(async () => new Response(body, { status }));

  it('asks the game host for the encoded version without the cache', async () => {
    const fetcher = answer(200, JSON.stringify({ version: '1.0 beta+2', size: 3 }));
    await expect(fetchReleaseInfo('1.0 beta+2', 'http://127.0.0.1:9', fetcher)).resolves.toMatchObject({ size: 3 });
    expect(fetcher).toHaveBeenCalledWith('http://127.0.0.1:9/api/launcher/latest.json?v=1.0%20beta%2B2', { cache: 'no-store' });
  });

  it.each([
    { name: 'a 500', fetcher: answer(500, JSON.stringify({ version: '9.9.9', size: 3 })) },
    { name: 'a 304', fetcher: answer(304, '') },
    { name: 'a body that is not JSON', fetcher: answer(200, '<html>oops</html>') },
    { name: 'a network error', fetcher: vi.fn(async () => Promise.reject(new TypeError('Failed to fetch'))) },
  ])('gives the defaults for $name', async ({ fetcher }) => {
    await expect(fetchReleaseInfo('9.9.9', 'http://h', fetcher)).resolves.toEqual(DEFAULT_RELEASE_INFO);
  });
});
