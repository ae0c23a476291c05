// Window handles: the page's own window and other windows by label.
import { invokePlugin, type PluginCommands, type WindowCommand } from './pluginCommands';

/** The attribute that makes an element a drag region of its window (the shell's page script handles it). */
export const DRAG_REGION_ATTRIBUTE = 'data-zolvex-drag-region';

export class WindowHandle {
  /** The label of the window, or undefined for the calling page's own window. */
  constructor(readonly label?: string) {}

  private call<C extends Exclude<WindowCommand, 'get_all_windows'>>(
    command: C,
  ): Promise<PluginCommands[`plugin:window|${C}`]['answer']> {
    const args = this.label === undefined ? {} : { label: this.label };
    return invokePlugin(`plugin:window|${command}`, args);
  }

  minimize(): Promise<void> { return this.call('minimize').then(() => undefined); }
  toggleMaximize(): Promise<void> { return this.call('toggle_maximize').then(() => undefined); }
  close(): Promise<void> { return this.call('close').then(() => undefined); }
  startDragging(): Promise<void> { return this.call('start_dragging').then(() => undefined); }
  show(): Promise<void> { return this.call('show').then(() => undefined); }
  setFocus(): Promise<void> { return this.call('set_focus').then(() => undefined); }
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
  return invokePlugin('plugin:window|get_all_windows', {});
}
