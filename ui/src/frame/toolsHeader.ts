// The stream tools' slot in the frame: one shared value that the tools screen sets while it
// is shown; the header and the sidebar follow every change.
import { useSyncExternalStore, type ReactNode } from 'react';

export interface ToolsNavItem {
  id: string;
  icon: string;
  label: string;
  badge?: number | string | null;
  /** A badge that asks for attention (the voice's "Off"). */
  badgeTone?: 'attention';
}

export type ToolsMode = 'basic' | 'advanced';

export interface ToolsHeader {
  nav: ToolsNavItem[];
  screen: string;
  onSelect(id: string): void;
  title: string;
  subtitle?: string;
  mode: ToolsMode;
  onMode(mode: ToolsMode): void;
  right?: ReactNode;
  footer?: ReactNode;
}

let slot: ToolsHeader | null = null;
const listeners = new Set<() => void>();

export const toolsHeader = {
  get: () => slot,
  set(value: ToolsHeader | null) {
    slot = value;
    for (const listener of [...listeners]) listener();
  },
  subscribe(listener: () => void) {
    listeners.add(listener);
    return () => void listeners.delete(listener);
  },
};

export function useToolsHeader(): ToolsHeader | null {
  return useSyncExternalStore(toolsHeader.subscribe, toolsHeader.get);
}
