import { useEffect, useRef } from 'react';

export interface ModalFocusOptions {
  /** Closes the modal on Escape; without it Escape does nothing (the modal cannot be closed). */
  onEscape?: () => void;
  /** Enter anywhere in the modal but on another control (a button, link, field or switch). */
  onEnter?: () => void;
  /** The element that takes the focus on open (a selector inside the modal); else its first control. */
  initialFocus?: string;
}

const CONTROLS = 'button:not([disabled]), [href], input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';
const OWN_ENTER = 'button, a[href], input, select, textarea, [role="button"], [role="switch"]';

const LAYERS = '[role="dialog"], [role="alertdialog"], [role="menu"]';

const controlsOf = (root: HTMLElement) =>
  [...root.querySelectorAll<HTMLElement>(CONTROLS)].filter((element) => element.getClientRects().length > 0);

/**
 * Focus of a modal layer, for the element the ref is put on (give it tabIndex -1): on
 * open the focus moves inside, Tab and Shift+Tab go round its controls only, focus that
 * leaves it (a click on the dimmed layer, a control that turns disabled) comes back, and
 * on close the focus returns to where it was before. A layer opened above it (another
 * dialog, a menu) keeps the keys and the focus while it is open.
 */
export function useModalFocus<T extends HTMLElement>(options: ModalFocusOptions = {}) {
  const ref = useRef<T>(null);
  const latest = useRef(options);
  useEffect(() => {
    latest.current = options;
  });

  useEffect(() => {
    const root = ref.current;
    if (!root) return;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const { initialFocus } = latest.current;
    const first = (initialFocus && root.querySelector<HTMLElement>(initialFocus)) || controlsOf(root)[0] || root;
    first.focus();

    const inLayerAbove = () => {
      const focused = document.activeElement;
      return focused instanceof HTMLElement && !root.contains(focused) && focused.closest(LAYERS) !== null;
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (inLayerAbove()) return;
      const { onEscape, onEnter } = latest.current;
      const target = event.target instanceof HTMLElement ? event.target : null;
      if (event.key === 'Escape' && onEscape) {
        event.preventDefault();
        event.stopPropagation();
        onEscape();
      } else if (event.key === 'Enter' && onEnter && !target?.closest(OWN_ENTER)) {
        event.preventDefault();
        onEnter();
      } else if (event.key === 'Tab') {
        const controls = controlsOf(root);
        if (controls.length === 0) {
          event.preventDefault();
          root.focus();
          return;
        }
        const at = controls.indexOf(document.activeElement as HTMLElement);
        const next = event.shiftKey ? (at <= 0 ? controls.length - 1 : at - 1) : at === -1 || at === controls.length - 1 ? 0 : at + 1;
        event.preventDefault();
        controls[next].focus();
      }
    };
    const onFocusOut = (event: FocusEvent) => {
      if (event.relatedTarget instanceof Node && root.contains(event.relatedTarget)) return;
      // After the browser has moved the focus: pull it back unless the modal is gone.
      setTimeout(() => {
        if (root.isConnected && !root.contains(document.activeElement) && !inLayerAbove()) root.focus();
      });
    };
    document.addEventListener('keydown', onKeyDown, true);
    root.addEventListener('focusout', onFocusOut);
    return () => {
      document.removeEventListener('keydown', onKeyDown, true);
      root.removeEventListener('focusout', onFocusOut);
      if (before?.isConnected) before.focus();
    };
  }, []);

  return ref;
}

/**
 * For a Radix dialog opened without its own trigger (Radix gives the focus back only to
 * a trigger): the props that give the focus back to where it was when the dialog opened.
 */
export function useRadixFocusReturn() {
  const opener = useRef<HTMLElement | null>(null);
  return {
    onOpenAutoFocus: () => {
      opener.current = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    },
    onCloseAutoFocus: (event: Event) => {
      event.preventDefault();
      if (opener.current?.isConnected) opener.current.focus();
      opener.current = null;
    },
  };
}
