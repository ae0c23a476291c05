// The mini panel window: a small frameless window on top of the streaming software, showing
// the page with "panel=mini". Opened and closed from the stream tools' quick-panel toggle.
import { isDesktopApp } from '../../native';
import { WebviewWindow, type WebviewWindowOptions } from '../../native/webviewWindow';

export const MINI_LABEL = 'mini';

export const MINI_WINDOW_OPTIONS: WebviewWindowOptions = {
  url: 'index.html?panel=mini',
  title: 'Zolvex — Mini panel',
  width: 316,
  height: 384,
  minWidth: 316,
  minHeight: 384,
  resizable: true,
  decorations: false,
  alwaysOnTop: true,
  skipTaskbar: true,
  shadow: true,
  backgroundColor: '#0F1218',
};

/** Shows and focuses the mini window, creating it when there is none; false outside the shell or on any failure. */
export async function openMiniPanel(): Promise<boolean> {
  if (!isDesktopApp()) return false;
  try {
    const open = await WebviewWindow.getByLabel(MINI_LABEL);
    if (open) {
      await open.show();
      await open.setFocus();
      return true;
    }
    await WebviewWindow.create(MINI_LABEL, MINI_WINDOW_OPTIONS);
    return true;
  } catch {
    return false;
  }
}

/** Closes the mini window when it is open; a failure changes nothing. */
export async function closeMiniPanel(): Promise<void> {
  if (!isDesktopApp()) return;
  try {
    await (await WebviewWindow.getByLabel(MINI_LABEL))?.close();
  } catch {
    /* the window is gone or refused to close: nothing to do */
  }
}
