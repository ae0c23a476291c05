import { makeCreatorApi, type CreatorApi, type CreatorCommands } from './creatorApi';

function rig(answer: (method: string, path: string) => unknown, inApp = true) {
  const calls: { method: string; path: string; body: unknown }[] = [];
  const commands: CreatorCommands = {
    inApp: () => inApp,
    request: vi.fn(async (method, path, body) => {
      calls.push({ method, path, body });
      const value = answer(method, path);
      if (value instanceof Error) throw value.message;
      return value as never;
    }),
    connect: vi.fn(),
    apply: vi.fn(),
    setLanguage: vi.fn(async () => {}),
    disconnect: vi.fn(async () => null),
  };
  return { api: makeCreatorApi(commands), calls, commands };
}

type Row = [string, (api: CreatorApi) => Promise<unknown>, string, string, unknown, unknown, unknown, unknown];
const item = { id: 42, titleEn: 'Mic' };
const turns = [...Array(12)].map((_, i) => ({ role: i % 2 ? 'assistant' : 'user', content: `t${i}` }));
const long = 'x'.repeat(2100);

// name, call, method, path, body sent, answer body, ok data, ok data when the member is absent
const ROWS: Row[] = [
  ['joinStatus', (a) => a.joinStatus(), 'GET', '/applications/status.php', null, { data: { stage: 1 } }, { stage: 1 }, undefined],
  ['stats', (a) => a.stats(), 'GET', '/creators/stats.php', null, { data: { level: 2 } }, { level: 2 }, undefined],
  ['balance', (a) => a.balance(), 'GET', '/points/balance.php', null, { data: { points: 3 } }, { points: 3 }, undefined],
  ['sync', (a) => a.sync(), 'POST', '/points/sync.php', null, { ok: 1 }, { ok: 1 }, {}],
  ['campaigns', (a) => a.campaigns('ar'), 'GET', '/events/current.php?lang=ar', null, { events: [1] }, [1], []],
  ['tiktokCampaigns', (a) => a.tiktokCampaigns(), 'GET', '/campaigns/index.php', null, { data: { rewardZp: 5 } }, { rewardZp: 5 },
    { campaigns: [], rewardZp: 0 }],
  ['catalog', (a) => a.catalog('pt'), 'GET', '/points/catalog.php?lang=pt-BR', null, { data: [1] }, [1], []],
  ['redeem', (a) => a.redeem(item, 500, 'launcher-42-abc'), 'POST', '/points/redeem.php',
    { item_id: '42', item_title: 'Mic', coins_cost: 500, idempotency_key: 'launcher-42-abc' },
    { data: { id: 9 }, replayed: true }, { data: { id: 9 }, replayed: true }, { data: undefined, replayed: undefined }],
  ['history', (a) => a.history(), 'GET', '/points/history.php', null, { data: [1] }, [1], []],
  ['announcements', (a) => a.announcements('es'), 'GET', '/announcements/index.php?lang=es-419', null, { data: [1] }, [1], []],
  ['markAnnouncementSeen', (a) => a.markAnnouncementSeen('7'), 'POST', '/announcements/seen.php', { announcement_id: 7 },
    { success: true }, { success: true }, {}],
  ['markAnnouncementSeen with a text id', (a) => a.markAnnouncementSeen('5; DROP'), 'POST', '/announcements/seen.php',
    { announcement_id: '5; DROP' }, { success: true }, { success: true }, {}],
  ['markAnnouncementSeen with a number', (a) => a.markAnnouncementSeen(12), 'POST', '/announcements/seen.php',
    { announcement_id: 12 }, { success: true }, { success: true }, {}],
  ['notifications', (a) => a.notifications('en'), 'GET', '/notifications/list.php?limit=30&lang=en', null,
    { data: { unread: 2, items: [] } }, { unread: 2, items: [] }, { unread: 0, items: [] }],
  ['markNotification all', (a) => a.markNotification({ all: true }), 'POST', '/notifications/mark.php', { all: true }, {}, {}, {}],
  ['markNotification one', (a) => a.markNotification({ id: 3 }), 'POST', '/notifications/mark.php', { id: 3 }, {}, {}, {}],
  ['appeals', (a) => a.appeals(), 'GET', '/appeals/index.php', null, { data: [1], penalties: [2] }, { appeals: [1], penalties: [2] },
    { appeals: [], penalties: [] }],
  ['submitAppeal with a penalty', (a) => a.submitAppeal('ban', 'text', 11), 'POST', '/appeals/index.php',
    { action: 'submit', category: 'ban', description: 'text', punish_record_id: 11 }, { data: { id: 1 } }, { id: 1 }, undefined],
  ['submitAppeal without one', (a) => a.submitAppeal('other', 'text'), 'POST', '/appeals/index.php',
    { action: 'submit', category: 'other', description: 'text' }, { data: 1 }, 1, undefined],
  ['replyToAppeal', (a) => a.replyToAppeal('5', 'hi'), 'POST', '/appeals/index.php', { action: 'reply', appeal_id: 5, message: 'hi' },
    { data: 1 }, 1, undefined],
  ['replyToAppeal with a text id', (a) => a.replyToAppeal('t-9', 'hi'), 'POST', '/appeals/index.php',
    { action: 'reply', appeal_id: 't-9', message: 'hi' }, { data: 1 }, 1, undefined],
  ['referrals', (a) => a.referrals(), 'GET', '/referrals/list.php', null, { data: { items: [1] } }, { items: [1] },
    { items: [], totalEarned: null, totalEarnedCoins: null, maxReward: null, maxRewardCoins: null, maintenance: false }],
  ['submitReferral', (a) => a.submitReferral('sam'), 'POST', '/referrals/submit.php', { username: 'sam' }, { data: 1 }, 1, undefined],
  ['matches', (a) => a.matches(), 'GET', '/matches/index.php', null, { data: [1] }, [1], []],
  ['requestMatch', (a) => a.requestMatch('2026-12-20', '20:00', '21:00', 'Asia/Riyadh', 'k1'), 'POST', '/matches/index.php',
    { action: 'request', scheduled_date: '2026-12-20', scheduled_time_from: '20:00', scheduled_time_to: '21:00',
      timezone: 'Asia/Riyadh', idempotency_key: 'k1' },
    { data: 1, replayed: false }, { data: 1, replayed: false }, { data: undefined, replayed: undefined }],
  ['cancelMatch', (a) => a.cancelMatch('8'), 'POST', '/matches/index.php', { action: 'cancel', match_id: 8 }, { a: 1 }, { a: 1 }, {}],
  ['cancelMatch with a text id', (a) => a.cancelMatch('m-7f3a'), 'POST', '/matches/index.php', { action: 'cancel', match_id: 'm-7f3a' },
    { a: 1 }, { a: 1 }, {}],
  ['linkPage', (a) => a.linkPage('tr'), 'GET', '/links/me.php?lang=tr', null, { slug: 's', platforms: [1] },
    { slug: 's', platforms: [1] }, { platforms: [] }],
  ['saveLinks', (a) => a.saveLinks('es', [{ p: 1 }]), 'POST', '/links/save.php', { lang: 'es-419', links: [{ p: 1 }] },
    { platforms: [2] }, { platforms: [2] }, { platforms: [] }],
  ['coachPeek', (a) => a.coachPeek(), 'GET', '/ai_assistant.php?peek=1', null, { last: { id: 3 } }, { id: 3 }, null],
  ['coachNudge', (a) => a.coachNudge('ar'), 'GET', '/ai_assistant.php?nudge=1&lang=ar', null, { nudge: 'Go' }, 'Go', ''],
  ['ask', (a) => a.ask(long, turns, 'pt'), 'POST', '/ai_assistant.php',
    { message: 'x'.repeat(2000), history: turns.slice(2), lang: 'pt-BR' }, { reply: 'Hi' }, { reply: 'Hi' }, { reply: undefined }],
  ['coachThread', (a) => a.coachThread(), 'GET', '/ai_assistant.php', null, { messages: [1] }, [1], []],
];

describe('creatorApi operations', () => {
  it.each(ROWS)('%s', async (_, call, method, path, body, answer, data, absent) => {
    const present = rig(() => ({ status: 200, body: answer }));
    expect(await call(present.api)).toEqual({ kind: 'ok', data, status: 200 });
    expect(present.calls).toEqual([{ method, path, body }]);

    const without = rig(() => ({ status: 200, body: {} }));
    expect(await call(without.api)).toEqual({ kind: 'ok', data: absent, status: 200 });

    const refused = rig(() => ({ status: 401, body: null }));
    expect(await call(refused.api)).toEqual({ kind: 'signedOut' });
  });

  it('reaches every allow-listed route', () => {
    const routes = new Set(ROWS.map(([, , method, path]) => `${method} ${path.split('?')[0]}`));
    expect(routes.size).toBe(23);
  });

  it('sends long history turns cut to 2000 characters', async () => {
    const { api, calls } = rig(() => ({ status: 200, body: {} }));
    await api.ask('q', [{ role: 'user', content: long }], 'en');
    expect((calls[0].body as { history: { content: string }[] }).history[0].content).toHaveLength(2000);
  });
});

describe('creatorRequest', () => {
  it.each([
    ['a null answer', () => null, { kind: 'notInApp' }],
    ['no application key', () => new Error('this launcher has no application key yet'),
      { kind: 'noKey', message: 'this launcher has no application key yet' }],
    ['not connected', () => new Error('not connected'), { kind: 'signedOut' }],
    ['could not reach the server', () => new Error('could not reach the server'), { kind: 'offline', message: 'could not reach the server' }],
  ])('%s', async (_, answer, expected) => {
    expect(await rig(answer).api.stats()).toEqual(expected);
  });

  it('outside the shell calls nothing', async () => {
    const { api, commands } = rig(() => ({ status: 200, body: {} }), false);
    expect(await api.balance()).toEqual({ kind: 'notInApp' });
    expect(await api.connect('1', 't')).toEqual({ kind: 'notInApp' });
    expect(await api.apply('1', 'h', null)).toEqual({ kind: 'notInApp' });
    api.setLanguage('ar');
    expect(commands.request).not.toHaveBeenCalled();
    expect(commands.setLanguage).not.toHaveBeenCalled();
  });
});

describe('connect, apply and setLanguage', () => {
  const status = { connected: true, has_key: true, key_error: null, not_agency: false };
  it.each([
    ['an answer', async () => status, { kind: 'done', status }],
    ['a null answer', async () => null, { kind: 'notInApp' }],
    ['a failure', async () => Promise.reject('that session cannot be used here'), { kind: 'refused', message: 'that session cannot be used here' }],
  ])('connect with %s', async (_, connect, expected) => {
    const { api, commands } = rig(() => null);
    commands.connect = vi.fn(connect) as CreatorCommands['connect'];
    expect(await api.connect(' 966', 'tok')).toEqual(expected);
  });

  it.each([
    ['a 200', async () => ({ status: 200, body: { success: true } }), { kind: 'ok', data: { success: true }, status: 200 }],
    ['success false', async () => ({ status: 200, body: { success: false, error: 'taken' } }),
      { kind: 'error', status: 200, code: 'taken', message: null, body: { success: false, error: 'taken' } }],
    ['a null answer', async () => null, { kind: 'notInApp' }],
    ['a failure', async () => Promise.reject('this launcher has no application key yet'),
      { kind: 'offline', message: 'this launcher has no application key yet' }],
    ['an empty failure', async () => Promise.reject(''), { kind: 'offline', message: null }],
  ])('apply with %s', async (_, apply, expected) => {
    const { api, commands } = rig(() => null);
    commands.apply = vi.fn(apply) as CreatorCommands['apply'];
    expect(await api.apply('966', 'sam', null)).toEqual(expected);
  });

  it('setLanguage passes the UI code unchanged and swallows a failure', async () => {
    const { api, commands } = rig(() => null);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    commands.setLanguage = vi.fn(() => Promise.reject('bad'));
    api.setLanguage('pt');
    await Promise.resolve();
    await Promise.resolve();
    expect(commands.setLanguage).toHaveBeenCalledWith('pt');
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });
});
