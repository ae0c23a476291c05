// The assistant's reply markup: GUIDE, ACTIONS and STATS blocks between
// [[NAME]] and [[/NAME]], holding JSON, read out and taken off the shown text.
import { isPlainObject } from './creatorResult';
import { parseCreatorNumber } from './format';
import { POINTS_MEMBER } from './rewards';

export interface AssistantTip {
  target: string;
  tip: string;
}

export interface AssistantStats {
  points: number | null;
  coins: number | null;
  diamonds: number | null;
}

export interface AssistantReply {
  text: string;
  guide: AssistantTip[];
  actions: string[];
  stats: AssistantStats | null;
}

const BLOCKS = ['GUIDE', 'ACTIONS', 'STATS'] as const;
type BlockName = (typeof BLOCKS)[number];

/** The JSON between the first opening marker and the first closing one after it; undefined when absent or invalid. */
function blockValue(content: string, name: BlockName): unknown {
  const open = `[[${name}]]`;
  const start = content.indexOf(open);
  if (start < 0) return undefined;
  const end = content.indexOf(`[[/${name}]]`, start + open.length);
  if (end < 0) return undefined;
  try {
    return JSON.parse(content.slice(start + open.length, end).trim()) as unknown;
  } catch {
    return undefined;
  }
}

const isText = (value: unknown): value is string => typeof value === 'string';

/** The assistant action names a reply's buttons may carry, with the creator tab each opens. */
export const ASSISTANT_ACTIONS = {
  redeem: { tab: 'rewards', label: 'crActRedeem', icon: 'redeem' },
  open_appeal: { tab: 'appeals', label: 'crActAppeal', icon: 'gavel' },
  activity_history: { tab: 'rewards', label: 'crActHistory', icon: 'history' },
  schedule_match: { tab: 'promote', label: 'crActMatch', icon: 'swords' },
} as const;

export type AssistantAction = keyof typeof ASSISTANT_ACTIONS;

export const isAssistantAction = (name: string): name is AssistantAction => Object.hasOwn(ASSISTANT_ACTIONS, name);

export function parseAssistantReply(content: string): AssistantReply {
  const guideValue = blockValue(content, 'GUIDE');
  const guide = Array.isArray(guideValue)
    ? guideValue.filter((entry): entry is AssistantTip => isPlainObject(entry) && isText(entry.target) && isText(entry.tip))
      .map(({ target, tip }) => ({ target, tip }))
    : [];
  const actionsValue = blockValue(content, 'ACTIONS');
  const actions = Array.isArray(actionsValue)
    ? [...new Set(actionsValue.filter(isText).map((name) => name.trim()).filter((name) => name !== ''))]
    : [];
  const statsValue = blockValue(content, 'STATS');
  const stats = isPlainObject(statsValue)
    ? {
      points: parseCreatorNumber(statsValue[POINTS_MEMBER]),
      coins: parseCreatorNumber(statsValue.coins),
      diamonds: parseCreatorNumber(statsValue.diamonds),
    }
    : null;

  let text = content;
  for (const name of BLOCKS) text = text.replace(new RegExp(`\\[\\[${name}\\]\\][\\s\\S]*?\\[\\[/${name}\\]\\]`, 'g'), '');
  text = text.replace(/\[\[\/?(?:GUIDE|ACTIONS|STATS)\]\]/g, '');
  text = text.replace(/(?:\r?\n){3,}/g, '\n\n').trim();
  return { text, guide, actions, stats };
}
