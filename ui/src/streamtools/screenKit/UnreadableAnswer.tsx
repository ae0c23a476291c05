// The line a screen shows in place of what it could not read from the bridge's answer.
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';

export function UnreadableAnswer() {
  const t = useTranslator();
  return (
    <p role="alert" data-unreadable-answer
      style={{ margin: 0, fontSize: 13, lineHeight: 1.5, color: THEME.text, padding: '10px 14px', borderRadius: 10, border: `1px solid ${THEME.bad}`, background: THEME.card }}>
      {t('errUnreadable')}
    </p>
  );
}
