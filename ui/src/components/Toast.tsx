import { useCallback, useEffect, useRef, useState } from 'react';
import { THEME } from '../theme/theme';
import type { ToastMessage } from '../shared/flash';
import { Icon } from './Icon';
import { IsolatedText } from './IsolatedText';

export type { ToastMessage };

/** How long a toast stays after the call that showed it. */
export const TOAST_MS = 3_200;

/** One toast at a time: flash replaces the shown one and restarts its 3.2 s. */
export function useToast() {
  const [toast, setToast] = useState<ToastMessage | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const flash = useCallback((msg: string, icon = 'check_circle', color = '#3FBF7F') => {
    if (timer.current) clearTimeout(timer.current);
    setToast({ msg, icon, color });
    timer.current = setTimeout(() => setToast(null), TOAST_MS);
  }, []);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  return { toast, flash };
}

/** The toast at the bottom centre: its icon in its colour and the message, each isolated name in a <bdi>
 *  (the line takes its direction from the rest: a server's sentence its own, ours the page's). */
export function Toast({ toast }: { toast: ToastMessage | null }) {
  if (!toast) return null;
  return (
    <div
      role="status"
      style={{
        position: 'fixed',
        left: '50%',
        bottom: 22,
        transform: 'translateX(-50%)',
        maxWidth: '70%',
        zIndex: 60,
        display: 'flex',
        alignItems: 'center',
        gap: 10,
        padding: '11px 16px',
        borderRadius: 12,
        background: THEME.raised,
        border: `1px solid ${THEME.lineStrong}`,
        boxShadow: '0 12px 36px rgba(0,0,0,0.5)',
        color: THEME.text,
        fontSize: 13,
        fontWeight: 600,
      }}
    >
      <Icon name={toast.icon} size={19} style={{ color: toast.color }} />
      <span dir="auto">
        <IsolatedText text={toast.msg} />
      </span>
    </div>
  );
}
