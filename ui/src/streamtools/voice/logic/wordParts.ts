// The blocked words in parts: a list of thousands of words is edited as several
// comma-separated fields, so a key typed re-lays out only its own part.

/** The words one field holds at most when the list is split. */
export const WORDS_PER_PART = 500;

/** The list in parts of at most `size` words, in order; an empty list is one empty part. */
export function splitWords(words: readonly string[], size = WORDS_PER_PART): string[][] {
  if (words.length === 0) return [[]];
  const parts: string[][] = [];
  for (let i = 0; i < words.length; i += size) parts.push(words.slice(i, i + size));
  return parts;
}

/** The first and last word number (from 1) each part shows in its label. */
export function partRanges(parts: readonly (readonly string[])[]): { from: number; to: number }[] {
  let before = 0;
  return parts.map((part) => {
    const range = { from: before + 1, to: before + part.length };
    before += part.length;
    return range;
  });
}

/** Whether two lists hold the same words in the same order. */
export const sameWords = (a: readonly string[], b: readonly string[]) => a.length === b.length && a.every((word, i) => word === b[i]);
