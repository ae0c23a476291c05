// The toast: one at a time; each call replaces the shown one and hides it 3.2 s later.
/** The toast shown: its text, icon and colour. */
export interface ToastMessage {
  msg: string;
  icon: string;
  color: string;
}

export const TOAST_MS = 3_200;
export const FLASH_DEFAULT_ICON = 'check_circle';
export const FLASH_DEFAULT_COLOR = '#3FBF7F';

export type Flash = (msg: string, icon?: string, color?: string) => void;

export interface FlashTimers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

/** A flash that writes the toast through `setToast`; an earlier hide timer is cancelled. */
export function createFlash(setToast: (toast: ToastMessage | null) => void, timers: FlashTimers): Flash & { dispose(): void } {
  let timer: unknown = null;
  const flash = (msg: string, icon = FLASH_DEFAULT_ICON, color = FLASH_DEFAULT_COLOR) => {
    if (timer !== null) timers.clearTimeout(timer);
    setToast({ msg, icon, color });
    timer = timers.setTimeout(() => {
      timer = null;
      setToast(null);
    }, TOAST_MS);
  };
  return Object.assign(flash, {
    dispose() {
      if (timer !== null) timers.clearTimeout(timer);
      timer = null;
    },
  });
}
