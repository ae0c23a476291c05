import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { smallButtonStyle } from './look';
import '../giftTexts';

/** How long the button asks "Replace my setup?" before it reverts. */
export const RESTORE_CONFIRM_MS = 4000;

/** "Reset to default": a first press asks for 4 s, a second press within them restores. */
export function RestoreButton({ onRestore }: { onRestore(): void }) {
  const t = useTranslator();
  const [asking, setAsking] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const stop = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => stop, []);
  const press = () => {
    stop();
    if (asking) {
      setAsking(false);
      onRestore();
      return;
    }
    setAsking(true);
    timer.current = setTimeout(() => {
      timer.current = null;
      setAsking(false);
    }, RESTORE_CONFIRM_MS);
  };
  return (
    <button type="button" data-button="restore" data-asking={asking ? '1' : '0'} title={t('lvRestoreHint')} onClick={press}
      style={{ ...smallButtonStyle(asking, THEME.bad), display: 'inline-flex', alignItems: 'center', gap: 6 }}>
      {asking && <Icon name="warning" size={16} />}
      {asking ? t('lvReplaceSetup') : t('lvResetDefault')}
    </button>
  );
}
