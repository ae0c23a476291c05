// The shell's own plugin commands ("plugin:<plugin>|<command>") that the client
// modules call, with their arguments and answers; invokePlugin is typed by it.
// The shell checks each against its permission table before running it.
import { invoke } from './index';

export interface Offer {
  version: string;
  currentVersion: string;
  notes: string;
  date: string;
}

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

/** A window command acts on the calling page's window, or on the one labelled. */
type OnWindow = { label?: string };
type NoArgs = Record<never, never>;

export interface PluginCommands {
  'plugin:window|minimize': { args: OnWindow; answer: null };
  'plugin:window|toggle_maximize': { args: OnWindow; answer: null };
  'plugin:window|close': { args: OnWindow; answer: null };
  'plugin:window|start_dragging': { args: OnWindow; answer: null };
  'plugin:window|show': { args: OnWindow; answer: null };
  'plugin:window|set_focus': { args: OnWindow; answer: null };
  'plugin:window|is_maximized': { args: OnWindow; answer: boolean };
  'plugin:window|is_minimized': { args: OnWindow; answer: boolean };
  'plugin:window|is_visible': { args: OnWindow; answer: boolean };
  'plugin:window|title': { args: OnWindow; answer: string };
  'plugin:window|get_all_windows': { args: NoArgs; answer: string[] };
  'plugin:webview|create_webview_window': { args: { label: string; options: WebviewWindowOptions }; answer: null };
  'plugin:app|version': { args: NoArgs; answer: string };
  'plugin:app|name': { args: NoArgs; answer: string };
  'plugin:opener|open_url': { args: { url: string }; answer: null };
  'plugin:process|restart': { args: NoArgs; answer: null };
  'plugin:updater|check': { args: NoArgs; answer: Offer | null };
  'plugin:updater|download': { args: { version: string }; answer: null };
  'plugin:updater|install': { args: { version: string }; answer: null };
  'plugin:resources|close': { args: NoArgs; answer: null };
}

export type PluginCommandName = keyof PluginCommands;
/** The window commands, by the name after "plugin:window|". */
export type WindowCommand = PluginCommandName extends infer N
  ? N extends `plugin:window|${infer C}`
    ? C
    : never
  : never;

/** Calls a plugin command with its typed arguments; rejects with the shell's sentence. */
export function invokePlugin<K extends PluginCommandName>(
  name: K,
  args: PluginCommands[K]['args'],
): Promise<PluginCommands[K]['answer']> {
  return invoke(name, args as Record<string, unknown>) as Promise<PluginCommands[K]['answer']>;
}
