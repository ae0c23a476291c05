// Mixed-direction texts: sentences that must read left to right even when they hold words of
// a right-to-left language, and left-to-right values inside translated sentences.

const RTL_LETTER = '\\p{Script=Arabic}\\p{Script=Hebrew}';
// A run starts with a right-to-left letter and may hold marks, spaces and an ellipsis inside.
const RTL_RUN = new RegExp(`[${RTL_LETTER}](?:[${RTL_LETTER}\\p{M}\\s\u2026]*[${RTL_LETTER}\\p{M}\u2026])?`, 'gu');

/**
 * Each right-to-left run set apart (RLI … PDI), so a left-to-right text keeps its order: a
 * number after an Arabic word stays where it was written instead of joining the word.
 */
export function isolateRtlRuns(text: string): string {
  return text.replace(RTL_RUN, (run) => `\u2067${run}\u2069`);
}

/** A left-to-right value (a size, a path) set apart inside a sentence of either direction. */
export function ltrValue(text: string): string {
  return `\u2066${text}\u2069`;
}

/** The text without the direction marks above, for comparisons. */
export function withoutIsolates(text: string): string {
  return text.replace(/[\u2066-\u2069]/g, '');
}
