// The link a copy button could not put on the clipboard, shown whole in a read-only field
// that is focused with its text selected, so the streamer can copy it by hand.
import { useEffect, useRef } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';

export function CopyByHand({ text }: { text: string }) {
  const t = useTranslator();
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, [text]);
  return (
    <label data-copy-by-hand style={{ display: 'flex', flexDirection: 'column', gap: 4, fontSize: 12, color: THEME.dim, minWidth: 0, width: '100%' }}>
      {t('wsCopyFailed')}
      <input ref={field} readOnly value={text} dir="ltr" aria-label={t('wsLinkField')} spellCheck={false}
        onFocus={(event) => event.currentTarget.select()}
        style={{ width: '100%', boxSizing: 'border-box', padding: '6px 8px', borderRadius: 8, border: `1px solid ${THEME.line}`, background: THEME.card, color: THEME.text, fontFamily: "'JetBrains Mono', ui-monospace, monospace", fontSize: 12 }} />
    </label>
  );
}
