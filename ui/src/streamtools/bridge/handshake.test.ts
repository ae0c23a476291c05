import { afterEach, describe, expect, it, vi } from 'vitest';
import { makeTranslator } from '../../i18n/translator';
import { fakeFetch, json, empty, type ScriptedAnswer } from './fetchFake';
import { bridgeBaseUrl, bridgeHandshake, bridgeToken, DEFAULT_BRIDGE_PORT, tokenedUrl } from './handshake';
import { feedUrl } from './operations';
import { errorText, OverlayError } from './overlayError';

afterEach(() => vi.unstubAllGlobals());

// The slot lives for the module's life, so these run in order: before, failed, after.
describe('the handshake slot', () => {
  it('before any handshake: port 21211 and an empty token', () => {
    expect(DEFAULT_BRIDGE_PORT).toBe(21211);
    expect(bridgeToken()).toBeNull();
    expect(tokenedUrl('/overlay/state')).toBe('http://127.0.0.1:21211/overlay/state?token=');
    expect(feedUrl()).toBe('http://127.0.0.1:21211/overlay/stream?from=launcher&token=');
  });

  it('a refused handshake fails with the status and keeps the slot empty', async () => {
    const seen = fakeFetch(empty(503));
    await expect(bridgeHandshake()).rejects.toThrow(new Error('bridge answered 503'));
    expect(seen[0]).toMatchObject({ url: 'http://127.0.0.1:21211/overlay/handshake', cache: 'no-store' });
    expect(bridgeToken()).toBeNull();
  });

  it.each<[string, ScriptedAnswer]>([
    ['an empty object', json({})],
    ['a page of HTML', new Response('<html><body>LIVE services</body></html>', { status: 200, headers: { 'content-type': 'text/html' } })],
    ['an empty body', empty(200)],
    ['a port without a token', json({ httpPort: 21211 })],
    ['a token without a port', json({ token: 'abc' })],
    ['a port that is text', json({ httpPort: '21211', token: 'abc' })],
    ['an empty token', json({ httpPort: 21211, token: '' })],
  ])('%s is some other program on the port: no slot, and a text that says so', async (_name, answer) => {
    fakeFetch(answer);
    const failure: unknown = await bridgeHandshake().catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(OverlayError);
    expect(errorText(makeTranslator('en'), failure)).toBe('Something other than Zolvex LIVE is answering on port 21211.');
    expect(bridgeToken()).toBeNull();
  });

  it('after a handshake: its port and its token, encoded, on every address', async () => {
    const seen = fakeFetch(json({ httpPort: 4321, token: 'a b&c/é' }));
    await expect(bridgeHandshake(21300)).resolves.toEqual({ httpPort: 4321, token: 'a b&c/é' });
    expect(seen[0].url).toBe('http://127.0.0.1:21300/overlay/handshake');
    expect(bridgeToken()).toBe('a b&c/é');
    expect(bridgeBaseUrl()).toBe('http://127.0.0.1:4321');
    expect(bridgeBaseUrl(21211)).toBe('http://127.0.0.1:21211');
    expect(tokenedUrl('/overlay/config')).toBe('http://127.0.0.1:4321/overlay/config?token=a%20b%26c%2F%C3%A9');
    expect(feedUrl()).toBe('http://127.0.0.1:4321/overlay/stream?from=launcher&token=a%20b%26c%2F%C3%A9');
  });
});
