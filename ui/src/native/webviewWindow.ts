// Creating and finding page windows (the mini panel).
import { invokePlugin } from './pluginCommands';
import { getAllWindowLabels, WindowHandle } from './window';

export interface WebviewWindowOptions {
  url?: string;
  title?: string;
  width?: number;
  height?: number;
  minWidth?: number;
  minHeight?: number;
  maxWidth?: number;
  maxHeight?: number;
  x?: number;
  y?: number;
  center?: boolean;
  resizable?: boolean;
  decorations?: boolean;
  alwaysOnTop?: boolean;
  skipTaskbar?: boolean;
  shadow?: boolean;
  visible?: boolean;
  focus?: boolean;
  /** "#RRGGBB" or "#RRGGBBAA" */
  backgroundColor?: string;
}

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
