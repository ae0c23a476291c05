import { useEffect, useRef } from 'react';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import type { UpdateStatus } from './logic/updateState';

/** Shows "Update installed — restart to finish" when the status turns ready and notifyRestart is on. */
export function useUpdateInstalledToast(
  status: UpdateStatus,
  notifyRestart: boolean,
  flash: (msg: string, icon?: string, color?: string) => void,
) {
  const t = useTranslator();
  const previous = useRef(status);
  useEffect(() => {
    const was = previous.current;
    previous.current = status;
    if (status === 'ready' && was !== 'ready' && notifyRestart) flash(t('uInstalled'), 'system_update_alt', THEME.good);
  }, [status, notifyRestart, flash, t]);
}
