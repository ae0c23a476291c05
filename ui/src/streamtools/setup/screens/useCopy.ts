// A copy button's state: "Copied" for a while after the clipboard took the text; when it did
// not, a toast says so and `failed` holds the text to show whole for copying by hand.
import { useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { copyText } from '../../bridge';

export function useCopy(shownMs: number, flash: (message: string) => void) {
  const t = useTranslator();
  const [copied, setCopied] = useState<string | null>(null);
  const [failed, setFailed] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (timer.current) clearTimeout(timer.current);
  }, []);
  const copy = async (text: string) => {
    if (await copyText(text)) {
      setFailed(null);
      setCopied(text);
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(() => setCopied(null), shownMs);
    } else {
      setFailed(text);
      flash(t('wsCopyFailed'));
    }
  };
  return { copied, failed, copy: (text: string) => void copy(text) };
}
