// What every tool screen gets from the workspace. The screens import it from here, so a
// screen and the workspace never import each other.
import type { NetworkInfo, OverlayState } from '../bridge';
import type { OverlayConfig } from '../config';
import type { ToolScreenId, ToolsMode } from '../workspace/logic/toolScreens';

/** What a toast reports: by default something done, or a failure. */
export type FlashTone = 'done' | 'failure';

export interface ToolScreenProps {
  config: OverlayConfig;
  /** The only way a screen changes the configuration; the workspace saves it. */
  editConfig(next: OverlayConfig): void;
  mode: ToolsMode;
  /** Switches the workspace to basic or advanced mode (as the header's switch does). */
  setMode(mode: ToolsMode): void;
  selectScreen(id: ToolScreenId): void;
  /** The rule open in the rule editor of the actions screen, or none. */
  editingRuleId: string | null;
  setEditingRuleId(id: string | null): void;
  selectedWidgetId: string | null;
  setSelectedWidgetId(id: string | null): void;
  sceneUrl: string;
  directSceneUrl: string;
  network: NetworkInfo | null;
  clients: number;
  totals: OverlayState['totals'] | null;
  startedAt: number | null;
  /** Reads the pinned screens again (after the setup guide wrote them). */
  reloadPins(): void;
  /** When the newest live-feed item arrived (ms), or none. */
  newestFeedAt: number | null;
  /** Sends the workspace's test gift. */
  testGift(): void;
  /** The rule the live feed last reported firing, and when (ms since the epoch). */
  firedRuleId: string | null;
  firedAt: number;
  /** Reads the configuration again after a media change; with a removed item's id its references go. */
  reloadConfig(removedId?: string): void;
  /** A toast with the stream tools' icon and colour; a failure's toast has the error icon and colour. */
  flash(message: string, tone?: FlashTone): void;
}
