import { afterEach, describe, expect, it, vi } from 'vitest';
import { makeTranslator } from '../../i18n/translator';
import { empty, fakeFetch, json, type ScriptedAnswer } from './fetchFake';
import { errorText, OverlayError } from './overlayError';
import { overlayRequest } from './overlayRequest';

afterEach(() => vi.unstubAllGlobals());

const failureOf = async (answer: ScriptedAnswer) => {
  fakeFetch(answer);
  return overlayRequest('/overlay/state').then(
    () => null,
    (error: unknown) => error,
  );
};

describe('overlayRequest failures', () => {
  it.each<[string, ScriptedAnswer, string, string | undefined]>([
    ['no answer at all', new TypeError('Failed to fetch'), 'Failed to fetch', 'errNotRunning'],
    ['401', empty(401), 'HTTP 401', 'errNotAllowed'],
    ['403', json({}, 403), 'HTTP 403', 'errNotAllowed'],
    ['404', empty(404), 'HTTP 404', 'errOldService'],
    ['409 with an empty body', empty(409), 'HTTP 409', 'errRefused'],
    ['413', empty(413), 'HTTP 413', 'errTooBig'],
    ['500', empty(500), 'HTTP 500', 'errServiceProblem'],
    ['503 with a body that is not JSON', new Response('<html>', { status: 503 }), 'HTTP 503', 'errServiceProblem'],
    ['400 with an empty error text', json({ error: '' }, 400), 'HTTP 400', 'errRefused'],
    ['a JSON error text', json({ error: 'actions.2.cooldownMs is too large' }, 400), 'actions.2.cooldownMs is too large', undefined],
    ['a JSON error text on a 401', json({ error: 'bad token' }, 401), 'bad token', undefined],
  ])('%s', async (_name, answer, message, key) => {
    const failure = await failureOf(answer);
    expect(failure).toBeInstanceOf(OverlayError);
    expect(failure).toMatchObject({ name: 'OverlayError', message });
    expect((failure as OverlayError).key).toBe(key);
  });

  it('never puts the tokened address into the message of a failed send', async () => {
    const failure = await failureOf(new TypeError('request to http://127.0.0.1:21211/overlay/state?token=s3cret failed'));
    expect((failure as Error).message).not.toContain('s3cret');
  });

  it('gives the parsed JSON of a 2xx answer, sent without caching', async () => {
    const seen = fakeFetch(json({ clients: 2 }));
    await expect(overlayRequest('/overlay/state')).resolves.toEqual({ clients: 2 });
    expect(seen[0].cache).toBe('no-store');
  });
});

describe('errorText', () => {
  const t = makeTranslator('en');
  it.each<[string, unknown, string]>([
    ['the dictionary text of a key', new OverlayError('HTTP 500', 'errServiceProblem'), 'Zolvex LIVE could not do that. Nothing was changed — try again.'],
    ['the bridge\'s own sentence', new OverlayError('Rule 3 has no trigger'), 'Rule 3 has no trigger'],
    ['a plain error\'s message', new Error('413'), '413'],
    ['anything else as text', 'odd', 'odd'],
    ['an error without a message', new Error(''), 'Error'],
  ])('%s', (_name, failure, text) => {
    expect(errorText(t, failure)).toBe(text);
  });

  it('shows the key\'s text in the chosen language', () => {
    expect(errorText(makeTranslator('ar'), new OverlayError('HTTP 401', 'errNotAllowed'))).toBe(makeTranslator('ar')('errNotAllowed'));
    expect(makeTranslator('ar')('errNotAllowed')).not.toBe(t('errNotAllowed'));
  });
});
