// The blocked words, edited as comma-separated fields of at most 500 words each. Typing
// changes only this field's parts at once; the whole list goes to the configuration a moment
// after the last key, when the field is left, and when the screen goes, so a key costs little
// even with thousands of words.
import { useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { ListField } from '../../actions/screens/controls';
import { partRanges, sameWords, splitWords } from '../logic/wordParts';

/** How long after the last key the typed words are committed. */
export const COMMIT_AFTER_MS = 400;

export function BlockWordsField({ words, onChange }: { words: readonly string[]; onChange(words: string[]): void }) {
  const t = useTranslator();
  const [parts, setParts] = useState(() => splitWords(words));
  // The list as last committed or received; a list from outside (Zolvex's list added, a clear) splits again.
  const known = useRef<readonly string[]>(words);
  const pending = useRef<string[] | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const commitTo = useRef(onChange);
  useEffect(() => {
    commitTo.current = onChange;
  });

  const commit = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    const next = pending.current;
    pending.current = null;
    if (next === null || sameWords(next, known.current)) return;
    known.current = next;
    commitTo.current(next);
  };
  const commitRef = useRef(commit);
  useEffect(() => {
    commitRef.current = commit;
  });
  useEffect(() => () => commitRef.current(), []);

  useEffect(() => {
    if (pending.current !== null || sameWords(words, known.current)) return;
    known.current = words;
    setParts(splitWords(words));
  }, [words]);

  const typePart = (index: number, list: string[]) => {
    const next = parts.map((part, i) => (i === index ? list : part));
    setParts(next);
    pending.current = next.flat();
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(commit, COMMIT_AFTER_MS);
  };

  const ranges = partRanges(parts);
  return (
    <div data-block-words onBlur={commit} style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      {parts.map((part, i) => (
        <ListField key={i} value={part} onChange={(list) => typePart(i, list)}
          label={parts.length === 1 ? t('mdBlockedWords') : t('mdWordsPart', { from: ranges[i].from, to: Math.max(ranges[i].from, ranges[i].to) })} />
      ))}
    </div>
  );
}
