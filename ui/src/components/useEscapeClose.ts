import { useEffect, useRef } from 'react';

/**
 * For a panel that is not modal (a click beside it closes it too): Escape closes it while it is
 * open, and when it closes the focus goes back to the control that had it when it opened (the
 * one that opened it), unless the user has moved the focus elsewhere meanwhile.
 */
export function useEscapeClose<T extends HTMLElement>(onClose: () => void) {
  const ref = useRef<T>(null);
  const latest = useRef(onClose);
  useEffect(() => {
    latest.current = onClose;
  });
  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement && document.activeElement !== document.body ? document.activeElement : null;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      // A dialog or menu above the panel takes its own Escape.
      const focused = document.activeElement;
      if (focused instanceof HTMLElement && focused.closest('[role="dialog"], [role="alertdialog"], [role="menu"]') && !ref.current?.contains(focused)) return;
      event.preventDefault();
      latest.current();
    };
    document.addEventListener('keydown', onKeyDown);
    const panel = ref.current;
    return () => {
      document.removeEventListener('keydown', onKeyDown);
      const focused = document.activeElement;
      const lost = focused === null || focused === document.body || (panel !== null && (panel.contains(focused) || !focused.isConnected));
      if (opener?.isConnected && lost) opener.focus();
    };
  }, []);
  return ref;
}
