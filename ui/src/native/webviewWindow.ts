// Creating and finding page windows (the mini panel).
import { invokePlugin, type WebviewWindowOptions } from './pluginCommands';
import { getAllWindowLabels, WindowHandle } from './window';

export type { WebviewWindowOptions };


export class WebviewWindow extends WindowHandle {
  constructor(label: string) {
    super(label);
  }

  /** Opens a new window showing a path of the page; rejects with the shell's sentence. */
  static async create(label: string, options: WebviewWindowOptions): Promise<WebviewWindow> {
    await invokePlugin('plugin:webview|create_webview_window', { label, options });
    return new WebviewWindow(label);
  }

  /** The open window with this label, or null. */
  static async getByLabel(label: string): Promise<WebviewWindow | null> {
    const labels = await getAllWindowLabels();
    return labels.includes(label) ? new WebviewWindow(label) : null;
  }
}
