import { describe, expect, it, vi } from 'vitest';
import { backendPost } from './backend';

const answer = (status: number, body: string) => () => Promise.resolve(new Response(body, { status }));
const json = (status: number, value: unknown) => answer(status, JSON.stringify(value));

describe('backendPost', () => {
  it.each([
    { name: 'no answer', fetch: () => Promise.reject(new TypeError('Failed to fetch')),
      want: { ok: false, error: 'Could not reach Zolvex. Check your connection.', status: 0 } },
    { name: 'a 502 with an HTML body', fetch: answer(502, '<html>Bad gateway</html>'),
      want: { ok: false, error: 'Unexpected response from server.', status: 502 } },
    { name: '200 with success false and an error', fetch: json(200, { success: false, error: 'Number blocked.' }),
      want: { ok: false, error: 'Number blocked.', status: 200 } },
    { name: '200 with success false and no error', fetch: json(200, { success: false }),
      want: { ok: false, error: 'Request failed (200).', status: 200 } },
    { name: '409 with its error and code', fetch: json(409, { success: false, error: 'That address is taken.', code: 'taken' }),
      want: { ok: false, error: 'That address is taken.', status: 409, code: 'taken' } },
    { name: '500 with a JSON body without error', fetch: json(500, {}),
      want: { ok: false, error: 'Request failed (500).', status: 500 } },
    { name: 'a 2xx answer gives its data', fetch: json(201, { success: true, data: { a: 1 } }),
      want: { ok: true, data: { a: 1 }, status: 201 } },
    { name: 'a 2xx answer without success is a success too', fetch: json(200, { data: [1] }),
      want: { ok: true, data: [1], status: 200 } },
  ])('$name', async ({ fetch, want }) => {
    expect(await backendPost('/x', {}, fetch, 'https://api.test')).toEqual(want);
  });

  it('posts the JSON body to the base and path with only the content type', async () => {
    const fetch = vi.fn(json(200, { success: true }));
    await backendPost('/api/launcher/session.php', { sessionToken: 't' }, fetch, 'https://api.test');
    expect(fetch).toHaveBeenCalledWith('https://api.test/api/launcher/session.php', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: '{"sessionToken":"t"}',
    });
  });
});
