// The text of a failed save: a refusal that names a rule's path ("actions.<n>.") says
// which rule, by its name, so the streamer knows where to look.
import type { ActionRule } from '../../config';

export interface RuleRangeTexts {
  /** The sentence with {rule} in it. */
  outOfRange: string;
  /** The rule's stand-in name when it has none. */
  thisRule: string;
}

const RULE_PATH = /actions\.(\d+)\./;

export function saveErrorText(error: string, rules: readonly Pick<ActionRule, 'name'>[], texts: RuleRangeTexts): string {
  const match = RULE_PATH.exec(error);
  if (!match) return error;
  const rule = rules[Number(match[1])];
  if (!rule) return error;
  return texts.outOfRange.split('{rule}').join(rule.name || texts.thisRule);
}
