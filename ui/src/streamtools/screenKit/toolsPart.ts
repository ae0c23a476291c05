// The stream tools' part of the window store: the workspace's connection and configuration,
// the last state poll, the live feed and its marks, and what is selected (mode, screen, open
// rule, selected widget). The workspace fills it while it is shown; each tool screen picks
// what it shows (useToolScreen) and changes it through the part's actions (toolsActions.ts).
import type { FeedItem, NetworkInfo, OverlayState } from '../bridge';
import type { OverlayConfig, RefusedPlace } from '../config';
import type { ShownText } from '../workspace/logic/offlineRetry';
import type { ToolScreenId, ToolsMode } from '../workspace/logic/toolScreens';

export type WorkspacePhase = 'connecting' | 'ready' | 'offline';
export type SaveState = 'idle' | 'saving' | 'saved' | 'failed';

export interface ToolsPart {
  phase: WorkspacePhase;
  /** Why the last load failed when it was more than no answer (another program on the port, an unreadable answer). */
  offlineWhy: ShownText | null;
  /** The stored record failed the check (the default stands in and nothing is saved over it): where it first failed. */
  storedRefused: RefusedPlace | null;
  /** The configuration as this window shows it (the stored copy with its pending edits). */
  config: OverlayConfig | null;
  saveState: SaveState;
  sceneUrl: string;
  directSceneUrl: string;
  network: NetworkInfo | null;
  // The last state poll.
  clients: number;
  totals: OverlayState['totals'] | null;
  startedAt: number | null;
  resumed: OverlayState['resumed'];
  // The live feed: its items newest first, and the marks the screens show.
  feedConnected: boolean;
  feed: readonly FeedItem[];
  /** When the newest live-feed item arrived (ms), or none. */
  newestFeedAt: number | null;
  /** The rule the live feed last reported firing, and when (ms since the epoch). */
  firedRuleId: string | null;
  firedAt: number;
  // The selection.
  mode: ToolsMode;
  /** The screens pinned to basic mode's navigation. */
  pins: readonly ToolScreenId[];
  screen: ToolScreenId;
  /** The rule open in the rule editor of the actions screen, or none. */
  editingRuleId: string | null;
  selectedWidgetId: string | null;
}

declare module '../../shared/windowParts' {
  interface WindowParts {
    tools: ToolsPart;
  }
}

/** The part before the workspace first opens; each opening starts it again from the stored selection. */
export const initialToolsPart = (): ToolsPart => ({
  phase: 'connecting',
  offlineWhy: null,
  storedRefused: null,
  config: null,
  saveState: 'idle',
  sceneUrl: '',
  directSceneUrl: '',
  network: null,
  clients: 0,
  totals: null,
  startedAt: null,
  resumed: null,
  feedConnected: false,
  feed: [],
  newestFeedAt: null,
  firedRuleId: null,
  firedAt: 0,
  mode: 'basic',
  pins: [],
  screen: 'actions',
  editingRuleId: null,
  selectedWidgetId: null,
});
