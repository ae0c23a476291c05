// Turning the bridge's room events into the live feed's items.

export type FeedKind = 'gift' | 'follow' | 'like' | 'share' | 'subscribe' | 'action' | 'chat' | 'goal';
export type FeedTone = 'accent' | 'good' | 'dim';

/** One entry of the feed; its texts come from the room and are shown as text, never as markup. */
export interface FeedItem {
  id: string;
  kind: FeedKind;
  what: string;
  detail: string;
  /** Page time of arrival, ms since the epoch. */
  at: number;
  tone: FeedTone;
}

export interface LiveFeed {
  connected: boolean;
  /** Newest first, at most FEED_LIMIT. */
  feed: FeedItem[];
  firedRuleId: string | null;
  firedAt: number;
}

export const FEED_LIMIT = 40;
export const EMPTY_FEED: LiveFeed = { connected: false, feed: [], firedRuleId: null, firedAt: 0 };

const ALERT_KINDS: readonly FeedKind[] = ['gift', 'follow', 'like', 'share', 'subscribe'];

let itemCounter = 0;

/** "feed_" + the time in base 36 + "_" + a counter shared by the whole page. */
function nextItemId(now: number): string {
  itemCounter += 1;
  return `feed_${now.toString(36)}_${itemCounter}`;
}

type Message = Record<string, unknown>;

const objectOf = (value: unknown): Message | null =>
  typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Message) : null;
const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');
const userName = (holder: Message) => textOf(objectOf(holder.user)?.name);

function itemParts(message: Message): Omit<FeedItem, 'id' | 'at'> | null {
  const alert = objectOf(message.alert);
  const action = objectOf(message.action);
  const line = objectOf(message.line);
  const goal = objectOf(message.goal);
  switch (message.type) {
    case 'alert':
      if (!alert) return null;
      return {
        kind: ALERT_KINDS.includes(alert.kind as FeedKind) ? (alert.kind as FeedKind) : 'gift',
        what: textOf(alert.text),
        detail: userName(alert),
        tone: 'accent',
      };
    case 'action':
      if (!action) return null;
      return { kind: 'action', what: textOf(action.ruleName) || textOf(action.ruleId), detail: '', tone: 'good' };
    case 'chat':
      if (!line) return null;
      return { kind: 'chat', what: userName(line), detail: textOf(line.text), tone: 'dim' };
    case 'goal':
      return goal?.celebrating === true ? { kind: 'goal', what: '', detail: '', tone: 'good' } : null;
    default:
      return null;
  }
}

/** The feed after one server-sent message; text that is not JSON changes nothing. */
export function applyFeedMessage(state: LiveFeed, data: string, now: number = Date.now()): LiveFeed {
  let message: Message | null;
  try {
    message = objectOf(JSON.parse(data));
  } catch {
    return state;
  }
  if (!message) return state;
  let next = state;
  const parts = itemParts(message);
  if (parts) next = { ...next, feed: [{ id: nextItemId(now), at: now, ...parts }, ...next.feed].slice(0, FEED_LIMIT) };
  const ruleId = message.type === 'action' ? textOf(objectOf(message.action)?.ruleId) : '';
  if (ruleId !== '') next = { ...next, firedRuleId: ruleId, firedAt: now };
  return next;
}
