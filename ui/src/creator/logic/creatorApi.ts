// The page's access layer over the creator commands: every backend operation
// of the creator panes, its route, its body and what its ok data becomes. The
// native commands come in as an argument, so the layer runs against any shell.
import { backendLanguage, langParam } from './backendLanguage';
import {
  isPlainObject,
  judgeCreatorAnswer,
  judgeRequestFailure,
  mapOk,
  failureText,
  type CreatorAnswer,
  type CreatorResult,
} from './creatorResult';

export interface CreatorStatus {
  connected: boolean;
  has_key: boolean;
  key_error: string | null;
  not_agency: boolean;
}

export const EMPTY_CREATOR_STATUS: CreatorStatus = { connected: false, has_key: false, key_error: null, not_agency: false };

/** The native creator commands the layer calls; each answers null outside the shell and rejects with its sentence. */
export interface CreatorCommands {
  inApp: () => boolean;
  request: (method: string, path: string, body: unknown) => Promise<CreatorAnswer | null>;
  connect: (phone: string, sessionToken: string) => Promise<CreatorStatus | null>;
  apply: (phone: string, tiktokUsername: string, fullName: string | null) => Promise<CreatorAnswer | null>;
  setLanguage: (lang: string) => Promise<void>;
  disconnect: () => Promise<CreatorStatus | null>;
}

export type ConnectOutcome = { kind: 'done'; status: CreatorStatus } | { kind: 'notInApp' } | { kind: 'refused'; message: string };

/** A catalogue item as redeem sends it. */
export interface RedeemItem {
  id?: unknown;
  titleEn?: unknown;
}

export interface AssistantTurn {
  role: string;
  content: string;
}

const member = (body: unknown, name: string): unknown => (isPlainObject(body) ? body[name] : undefined);
/** A member of the body, or the fallback when the member is absent. */
const memberOr = <T>(body: unknown, name: string, fallback: T): unknown => {
  const value = member(body, name);
  return value === undefined ? fallback : value;
};
/** An id as the backend takes it: a number for a number or numeric text, any other id unchanged. */
export function backendId(id: unknown): unknown {
  if (typeof id === 'number') return id;
  if (typeof id === 'string' && /^\s*-?\d+(\.\d+)?\s*$/.test(id)) return Number(id);
  return id;
}
const firstChars = (text: string, count: number) => [...text].slice(0, count).join('');
const withPlatforms = (body: unknown) => ({ ...(isPlainObject(body) ? body : {}), platforms: memberOr(body, 'platforms', []) });

const EMPTY_REFERRALS = {
  items: [], totalEarned: null, totalEarnedCoins: null, maxReward: null, maxRewardCoins: null, maintenance: false,
};

export type CreatorApi = ReturnType<typeof makeCreatorApi>;

const data = (result: CreatorResult) => mapOk(result, (body) => member(body, 'data'));
const dataOr = <T>(result: CreatorResult, fallback: T) => mapOk(result, (body) => memberOr(body, 'data', fallback));
/** The data of a call that may be a replay of an earlier one with the same key. */
const dataAndReplayed = (body: unknown) => ({ data: member(body, 'data'), replayed: member(body, 'replayed') });

/** What later calls wait for. */
interface CallOrder {
  // The newest language change; a request waits for it, so the loads a change starts carry the new language.
  languageSet: Promise<void>;
  // The newest disconnect; a connect waits for it, so the old connection cannot outlast the new one.
  disconnected: Promise<void>;
}

interface Requests {
  get: (path: string) => Promise<CreatorResult>;
  post: (path: string, body?: unknown) => Promise<CreatorResult>;
}

function requestCalls(commands: CreatorCommands, order: CallOrder) {
  /** One backend call through creator_request, judged. */
  async function creatorRequest(method: 'GET' | 'POST', path: string, body?: unknown): Promise<CreatorResult> {
    if (!commands.inApp()) return { kind: 'notInApp' };
    await order.languageSet;
    try {
      const answer = await commands.request(method, path, body ?? null);
      return answer === null ? { kind: 'notInApp' } : judgeCreatorAnswer(answer);
    } catch (failure) {
      return judgeRequestFailure(failure);
    }
  }
  return {
    creatorRequest,
    get: (path: string) => creatorRequest('GET', path),
    post: (path: string, body?: unknown) => creatorRequest('POST', path, body),
  };
}

/** The join status, the figures, the points and what they buy. */
function pointsCalls({ get, post }: Requests) {
  return {
    joinStatus: async () => data(await get('/applications/status.php')),
    stats: async () => data(await get('/creators/stats.php')),
    balance: async () => data(await get('/points/balance.php')),
    sync: () => post('/points/sync.php'),
    campaigns: async (lang: string) =>
      mapOk(await get(`/events/current.php?${langParam(lang)}`), (body): unknown => {
        const events = member(body, 'events');
        if (events !== undefined) return events;
        const single = member(body, 'data');
        return single !== undefined ? [single] : [];
      }),
    tiktokCampaigns: async () => dataOr(await get('/campaigns/index.php'), { campaigns: [], rewardZp: 0 }),
    catalog: async (lang: string) => dataOr(await get(`/points/catalog.php?${langParam(lang)}`), []),
    redeem: async (item: RedeemItem, coinsCost: number, key: string) =>
      mapOk(
        await post('/points/redeem.php', {
          item_id: String(item.id), item_title: item.titleEn, coins_cost: coinsCost, idempotency_key: key,
        }),
        dataAndReplayed,
      ),
    history: async () => dataOr(await get('/points/history.php'), []),
  };
}

/** Announcements, notifications, appeals and referrals. */
function messageCalls({ get, post }: Requests) {
  return {
    announcements: async (lang: string) => dataOr(await get(`/announcements/index.php?${langParam(lang)}`), []),
    markAnnouncementSeen: (id: unknown) => post('/announcements/seen.php', { announcement_id: backendId(id) }),
    notifications: async (lang: string) =>
      dataOr(await get(`/notifications/list.php?limit=30&${langParam(lang)}`), { unread: 0, items: [] }),
    markNotification: (what: { all: true } | { id: unknown }) => post('/notifications/mark.php', what),
    appeals: async () =>
      mapOk(await get('/appeals/index.php'), (body) => ({
        appeals: memberOr(body, 'data', []), penalties: memberOr(body, 'penalties', []),
      })),
    submitAppeal: async (category: string, description: string, penaltyId?: unknown) =>
      data(await post('/appeals/index.php', {
        action: 'submit', category, description, ...(penaltyId === undefined || penaltyId === null ? {} : { punish_record_id: penaltyId }),
      })),
    replyToAppeal: async (id: unknown, message: string) =>
      data(await post('/appeals/index.php', { action: 'reply', appeal_id: backendId(id), message })),
    referrals: async () => dataOr(await get('/referrals/list.php'), EMPTY_REFERRALS),
    submitReferral: async (username: string) => data(await post('/referrals/submit.php', { username })),
  };
}

/** Matches, the link page and the assistant. */
function toolCalls({ get, post }: Requests) {
  return {
    matches: async () => dataOr(await get('/matches/index.php'), []),
    requestMatch: async (date: string, from: string, to: string, timeZone: string, key: string) =>
      mapOk(
        await post('/matches/index.php', {
          action: 'request', scheduled_date: date, scheduled_time_from: from, scheduled_time_to: to, timezone: timeZone,
          idempotency_key: key,
        }),
        dataAndReplayed,
      ),
    cancelMatch: (id: unknown) => post('/matches/index.php', { action: 'cancel', match_id: backendId(id) }),
    linkPage: async (lang: string) => mapOk(await get(`/links/me.php?${langParam(lang)}`), withPlatforms),
    saveLinks: async (lang: string, links: unknown) =>
      mapOk(await post('/links/save.php', { lang: backendLanguage(lang), links }), withPlatforms),
    coachPeek: async () => mapOk(await get('/ai_assistant.php?peek=1'), (body) => memberOr(body, 'last', null)),
    coachNudge: async (lang: string) =>
      mapOk(await get(`/ai_assistant.php?nudge=1&${langParam(lang)}`), (body) => memberOr(body, 'nudge', '')),
    ask: async (message: string, history: readonly AssistantTurn[], lang: string) =>
      mapOk(
        await post('/ai_assistant.php', {
          message: firstChars(message, 2000),
          history: history.slice(-10).map((turn) => ({ role: turn.role, content: firstChars(turn.content, 2000) })),
          lang: backendLanguage(lang),
        }),
        (body) => ({ reply: member(body, 'reply') }),
      ),
    coachThread: async () => mapOk(await get('/ai_assistant.php'), (body) => memberOr(body, 'messages', [])),
  };
}

/** The connection itself: connect, apply, the language and disconnect. */
function connectionCalls(commands: CreatorCommands, order: CallOrder) {
  return {
    /** creator_connect: done with the status, notInApp, or refused with the failure's text. */
    async connect(phone: string, sessionToken: string): Promise<ConnectOutcome> {
      if (!commands.inApp()) return { kind: 'notInApp' };
      await order.disconnected;
      try {
        const status = await commands.connect(phone, sessionToken);
        return status === null ? { kind: 'notInApp' } : { kind: 'done', status };
      } catch (failure) {
        return { kind: 'refused', message: failureText(failure) };
      }
    },

    /** creator_apply, judged like a request; a failed call is offline with its text. */
    async apply(phone: string, handle: string, fullName: string | null): Promise<CreatorResult> {
      if (!commands.inApp()) return { kind: 'notInApp' };
      try {
        const answer = await commands.apply(phone, handle, fullName);
        return answer === null ? { kind: 'notInApp' } : judgeCreatorAnswer(answer);
      } catch (failure) {
        const text = failureText(failure);
        return { kind: 'offline', message: text === '' ? null : text };
      }
    },

    /** creator_set_language with the UI language code unchanged; the requests made after it wait for it. */
    setLanguage(lang: string): void {
      if (!commands.inApp()) return;
      order.languageSet = commands.setLanguage(lang).catch((failure: unknown) => console.warn('[zolvex] creator_set_language failed', failure));
    },

    /** creator_disconnect: the held connection (phone, token and key) is dropped; a connect made after it waits for it. */
    disconnect(): Promise<void> {
      if (!commands.inApp()) return Promise.resolve();
      order.disconnected = commands.disconnect().then(
        () => undefined,
        (failure: unknown) => console.warn('[zolvex] creator_disconnect failed', failure),
      );
      return order.disconnected;
    },
  };
}

export function makeCreatorApi(commands: CreatorCommands) {
  const order: CallOrder = { languageSet: Promise.resolve(), disconnected: Promise.resolve() };
  const requests = requestCalls(commands, order);
  return {
    creatorRequest: requests.creatorRequest,
    ...pointsCalls(requests),
    ...messageCalls(requests),
    ...toolCalls(requests),
    ...connectionCalls(commands, order),
  };
}
