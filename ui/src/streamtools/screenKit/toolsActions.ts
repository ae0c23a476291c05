// The stream tools part's actions: the only ways a tool screen changes the configuration or the
// selection. The workspace creates them when it opens and hands them down in this context.
import { createContext, useContext } from 'react';
import type { OverlayConfig } from '../config';
import type { ToolScreenId, ToolsMode } from '../workspace/logic/toolScreens';

/** What a toast reports: by default something done, or a failure. */
export type FlashTone = 'done' | 'failure';

export interface ToolsActions {
  /** An edited copy of the configuration; the workspace saves it. */
  editConfig(next: OverlayConfig): void;
  /** Switches the workspace to basic or advanced mode (as the header's switch does). */
  setMode(mode: ToolsMode): void;
  selectScreen(id: ToolScreenId): void;
  setEditingRuleId(id: string | null): void;
  setSelectedWidgetId(id: string | null): void;
  /** Reads the pinned screens again (after the setup guide wrote them). */
  reloadPins(): void;
  /** Sends the workspace's test gift. */
  testGift(): void;
  /** Reads the configuration again after a media change; with a removed item's id its references go. */
  reloadConfig(removedId?: string): void;
  /** A toast with the stream tools' icon and colour; a failure's toast has the error icon and colour. */
  flash(message: string, tone?: FlashTone): void;
  /** Writes the pending edits now (the header's "Try again" of a failed save). */
  retrySave(): void;
  /** Loads again from the handshake on (the offline view's "Try again"); pending edits stay. */
  load(): Promise<void>;
  /** Replaces a stored record the check refused with the fresh setup shown in its place, then loads. */
  startFresh(): Promise<void>;
}

export const ToolsActionsContext = createContext<ToolsActions | null>(null);

export function useToolsActions(): ToolsActions {
  const actions = useContext(ToolsActionsContext);
  if (!actions) throw new Error('useToolsActions outside the stream tools workspace');
  return actions;
}
