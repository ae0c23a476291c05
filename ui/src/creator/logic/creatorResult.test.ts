import { judgeCreatorAnswer, judgeRequestFailure } from './creatorResult';

describe('judgeCreatorAnswer', () => {
  it.each([
    ['200 without a body', { status: 200, body: null }, { kind: 'ok', data: null, status: 200 }],
    ['204 without a body', { status: 204, body: undefined }, { kind: 'ok', data: undefined, status: 204 }],
    ['200 with a list', { status: 200, body: [1, 2] }, { kind: 'ok', data: [1, 2], status: 200 }],
    ['200 with plain text', { status: 200, body: 'fine' }, { kind: 'ok', data: 'fine', status: 200 }],
    ['200 without success', { status: 200, body: { data: 1 } }, { kind: 'ok', data: { data: 1 }, status: 200 }],
    ['201 with success true', { status: 201, body: { success: true } }, { kind: 'ok', data: { success: true }, status: 201 }],
    ['200 with success null', { status: 200, body: { success: null } }, { kind: 'ok', data: { success: null }, status: 200 }],
    ['200 with success false and error x', { status: 200, body: { success: false, error: ' x ' } },
      { kind: 'error', status: 200, code: 'x', message: null, body: { success: false, error: ' x ' } }],
    ['401 whatever the body', { status: 401, body: { success: true } }, { kind: 'signedOut' }],
    ['403 not_agency', { status: 403, body: { error: 'not_agency' } }, { kind: 'notAgency' }],
    ['403 another error', { status: 403, body: { error: 'blocked', message: 'You are blocked' } },
      { kind: 'error', status: 403, code: 'blocked', message: 'You are blocked', body: { error: 'blocked', message: 'You are blocked' } }],
    ['a refusal shows its message, never its code', { status: 400, body: { success: false, error: 'not_enough_points', message: 'You need 160 more points for that.' } },
      { kind: 'error', status: 400, code: 'not_enough_points', message: 'You need 160 more points for that.',
        body: { success: false, error: 'not_enough_points', message: 'You need 160 more points for that.' } }],
    ['a bare code alone is no message', { status: 503, body: { success: false, error: 'maintenance' } },
      { kind: 'error', status: 503, code: 'maintenance', message: null, body: { success: false, error: 'maintenance' } }],
    ['an error written as a sentence is the message', { status: 200, body: { success: false, error: 'the server sent something this app could not read' } },
      { kind: 'error', status: 200, code: 'the server sent something this app could not read', message: 'the server sent something this app could not read',
        body: { success: false, error: 'the server sent something this app could not read' } }],
    ['a code with upper-case letters reads as text', { status: 400, body: { error: 'Closed' } },
      { kind: 'error', status: 400, code: 'Closed', message: 'Closed', body: { error: 'Closed' } }],
    ['403 without a body', { status: 403, body: null }, { kind: 'error', status: 403, code: null, message: null, body: null }],
    ['reply comes before error and message', { status: 500, body: { reply: ' Busy ', error: 'e', message: 'm' } },
      { kind: 'error', status: 500, code: 'e', message: 'Busy', body: { reply: ' Busy ', error: 'e', message: 'm' } }],
    ['blank texts are skipped', { status: 422, body: { reply: ' ', error: '', message: 'Too short' } },
      { kind: 'error', status: 422, code: null, message: 'Too short', body: { reply: ' ', error: '', message: 'Too short' } }],
    ['an error that is not text gives no code', { status: 400, body: { error: 7 } },
      { kind: 'error', status: 400, code: null, message: null, body: { error: 7 } }],
    ['a 302 is no success', { status: 302, body: null }, { kind: 'error', status: 302, code: null, message: null, body: null }],
  ])('%s', (_, answer, expected) => {
    expect(judgeCreatorAnswer(answer)).toEqual(expected);
  });
});

describe('judgeRequestFailure', () => {
  it.each([
    ['this launcher has no application key yet', { kind: 'noKey', message: 'this launcher has no application key yet' }],
    ['not connected', { kind: 'signedOut' }],
    ['could not reach the server', { kind: 'offline', message: 'could not reach the server' }],
    ['the server did not answer in time', { kind: 'offline', message: 'the server did not answer in time' }],
    ['', { kind: 'offline', message: null }],
    [new Error('not connected'), { kind: 'signedOut' }],
    [undefined, { kind: 'offline', message: null }],
  ])('%s', (failure, expected) => {
    expect(judgeRequestFailure(failure)).toEqual(expected);
  });
});
