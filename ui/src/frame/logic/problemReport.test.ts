import { describe, expect, it } from 'vitest';
import { buildProblemReport, osFromUserAgent, sendProblemReport, type ProblemReportInput } from './problemReport';

const input = (fields: Partial<ProblemReportInput> = {}): ProblemReportInput => ({
  message: 'The game closed.',
  doing: '',
  gameId: 'alpha',
  version: '0.1.1',
  storedMachineId: null,
  userAgent: 'Mozilla/5.0 (X11; Linux x86_64)',
  ...fields,
});

describe('buildProblemReport', () => {
  it('refuses a message of spaces only', () => {
    expect(buildProblemReport(input({ message: '   \n ' }))).toBeNull();
  });

  it('sends the first 500 characters of the trimmed message and 1000 of what the user was doing', () => {
    const body = buildProblemReport(input({ message: `  ${'a'.repeat(100)}${'b'.repeat(500)}`, doing: ` ${'d'.repeat(1200)} ` }))!;
    expect(body.message).toBe('a'.repeat(100) + 'b'.repeat(400));
    expect(body.detail.doing).toBe('d'.repeat(1000));
  });

  it('holds exactly the body fields, leaving out the empty optional ones', () => {
    expect(buildProblemReport(input({ gameId: null, version: '', live: 'Ready', lang: 'es-ES' }))).toEqual({
      source: 'launcher', kind: 'bug', gameId: '', version: '', installId: '', message: 'The game closed.',
      detail: { os: 'Linux', live: 'Ready', lang: 'es-ES' },
    });
  });

  it.each([
    ['a UUID as its 32 hex digits in lower case', '3F2504E0-4F89-11D3-9A0C-0305E82C3301', '3f2504e04f8911d39a0c0305e82c3301'],
    ['32 hex digits as they are', 'abcdefabcdefabcdefabcdefabcdefab', 'abcdefabcdefabcdefabcdefabcdefab'],
    ['a 64-digit fingerprint not at all', 'a'.repeat(64), ''],
    ['nothing stored', null, ''],
    ['not hexadecimal', 'z'.repeat(32), ''],
  ])('installId: %s', (_name, stored, sent) => {
    expect(buildProblemReport(input({ storedMachineId: stored }))!.installId).toBe(sent);
  });

  it.each([
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36', 'Windows'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)', 'macOS'],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15', 'Linux'],
    ['SomethingElse/1.0', 'unknown'],
  ])('os of %s is %s', (agent, os) => {
    expect(osFromUserAgent(agent)).toBe(os);
  });
});

describe('sendProblemReport', () => {
  const body = buildProblemReport(input())!;
  const answer = (status: number, text: string) => async () => new Response(text, { status });

  it.each([
    ['200 with ok true is sent', answer(200, '{"ok":true}'), { sent: true }],
    ['200 with ok false is refused', answer(200, '{"ok":false}'), { sent: false, reason: 'rejected' }],
    ['200 with ok "true" is refused', answer(200, '{"ok":"true"}'), { sent: false, reason: 'rejected' }],
    ['200 that is not JSON is refused', answer(200, '<html>'), { sent: false, reason: 'rejected' }],
    ['500 is http', answer(500, '{"ok":true}'), { sent: false, reason: 'http' }],
    ['a failed request is network', async () => { throw new TypeError('Failed to fetch'); }, { sent: false, reason: 'network' }],
  ])('%s', async (_name, fetch, outcome) => {
    expect(await sendProblemReport(body, { fetch, gameHost: 'http://host' })).toEqual(outcome);
  });

  it('an empty message is not sent at all', async () => {
    let called = false;
    const outcome = await sendProblemReport(null, { fetch: async () => ((called = true), new Response('{}')), gameHost: 'http://host' });
    expect({ outcome, called }).toEqual({ outcome: { sent: false, reason: 'empty' }, called: false });
  });

  it('posts JSON to the ingest address and aborts after 15 s (network)', async () => {
    let seen: { url: string; init: RequestInit } | null = null;
    let abortAfter = 0;
    const outcome = await sendProblemReport(body, {
      gameHost: 'http://host',
      fetch: (url, init) => {
        seen = { url, init };
        return new Promise((_resolve, reject) => init.signal!.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
      },
      setTimeout: (run, ms) => {
        abortAfter = ms;
        queueMicrotask(run);
        return 1;
      },
      clearTimeout: () => {},
    });
    expect(outcome).toEqual({ sent: false, reason: 'network' });
    expect(abortAfter).toBe(15_000);
    expect(seen!.url).toBe('http://host/admin/ingest.php');
    expect(seen!.init).toMatchObject({ method: 'POST', headers: { 'Content-Type': 'application/json' } });
    expect(JSON.parse(seen!.init.body as string)).toEqual(body);
  });
});
