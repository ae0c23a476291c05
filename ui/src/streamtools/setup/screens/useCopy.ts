// A copy button's state: "Copied" for a while after the clipboard took the text, a toast
// with the text shown masked when it did not.
import { useEffect, useRef, useState } from 'react';
import { copyText } from '../../bridge';
import { maskLinkToken } from '../logic/tokenMask';

export function useCopy(shownMs: number, flash: (message: string) => void) {
  const [copied, setCopied] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => {
    if (timer.current) clearTimeout(timer.current);
  }, []);
  const copy = async (text: string) => {
    if (await copyText(text)) {
      setCopied(text);
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(() => setCopied(null), shownMs);
    } else {
      flash(maskLinkToken(text));
    }
  };
  return { copied, copy: (text: string) => void copy(text) };
}
