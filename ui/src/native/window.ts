// Window handles: the page's own window and other windows by label.
import { invoke } from './index';

/** The attribute that makes an element a drag region of its window (the shell's page script handles it). */
export const DRAG_REGION_ATTRIBUTE = 'data-zolvex-drag-region';

export class WindowHandle {
  /** The label of the window, or undefined for the calling page's own window. */
  constructor(readonly label?: string) {}

  private call<T>(command: string): Promise<T> {
    const args: Record<string, unknown> = this.label === undefined ? {} : { label: this.label };
    return invoke(`plugin:window|${command}`, args) as Promise<T>;
  }

  minimize(): Promise<void> { return this.call('minimize'); }
  toggleMaximize(): Promise<void> { return this.call('toggle_maximize'); }
  close(): Promise<void> { return this.call('close'); }
  startDragging(): Promise<void> { return this.call('start_dragging'); }
  show(): Promise<void> { return this.call('show'); }
  setFocus(): Promise<void> { return this.call('set_focus'); }
  isMaximized(): Promise<boolean> { return this.call('is_maximized'); }
  isMinimized(): Promise<boolean> { return this.call('is_minimized'); }
  isVisible(): Promise<boolean> { return this.call('is_visible'); }
  title(): Promise<string> { return this.call('title'); }
}

/** The window that shows this page. */
export function getCurrentWindow(): WindowHandle {
  return new WindowHandle();
}

/** The labels of every open window. */
export function getAllWindowLabels(): Promise<string[]> {
  return invoke('plugin:window|get_all_windows', {}) as Promise<string[]>;
}
