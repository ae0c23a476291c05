// The twelve tool screens in navigation order, which of them basic mode hides, and the
// pins that bring up to two of those back.
import type { TextKey } from '../../../i18n/translator';

export const TOOL_SCREEN_IDS = [
  'setup',
  'presets',
  'actions',
  'tts',
  'widgets',
  'scenes',
  'media',
  'rehearsal',
  'recap',
  'moderation',
  'connection',
  'diagnostics',
] as const;
export type ToolScreenId = (typeof TOOL_SCREEN_IDS)[number];
export type ToolsMode = 'basic' | 'advanced';

export interface ToolScreen {
  id: ToolScreenId;
  icon: string;
  /** The navigation label, which is also the header's title. */
  label: TextKey;
  subtitle: TextKey;
}

export const TOOL_SCREENS: readonly ToolScreen[] = [
  { id: 'setup', icon: 'rocket_launch', label: 'stSetup', subtitle: 'stSetupSub' },
  { id: 'presets', icon: 'auto_awesome', label: 'stPresets', subtitle: 'stPresetsSub' },
  { id: 'actions', icon: 'bolt', label: 'stActions', subtitle: 'stActionsSub' },
  { id: 'tts', icon: 'record_voice_over', label: 'stVoice', subtitle: 'stVoiceSub' },
  { id: 'widgets', icon: 'widgets', label: 'stWidgets', subtitle: 'stWidgetsSub' },
  { id: 'scenes', icon: 'dashboard', label: 'stScenes', subtitle: 'stScenesSub' },
  { id: 'media', icon: 'perm_media', label: 'stMedia', subtitle: 'stMediaSub' },
  { id: 'rehearsal', icon: 'fact_check', label: 'stRehearsal', subtitle: 'stRehearsalSub' },
  { id: 'recap', icon: 'auto_stories', label: 'stRecap', subtitle: 'stRecapSub' },
  { id: 'moderation', icon: 'shield', label: 'stModeration', subtitle: 'stModerationSub' },
  { id: 'connection', icon: 'link', label: 'stConnection', subtitle: 'stConnectionSub' },
  { id: 'diagnostics', icon: 'insights', label: 'stDiagnostics', subtitle: 'stDiagnosticsSub' },
];

/** The screens only advanced mode shows (unless pinned): scenes and everything after it. */
export const ADVANCED_SCREENS: readonly ToolScreenId[] = TOOL_SCREEN_IDS.slice(TOOL_SCREEN_IDS.indexOf('scenes'));

export const FALLBACK_SCREEN: ToolScreenId = 'actions';
export const MAX_PINS = 2;

export const isToolScreen = (id: unknown): id is ToolScreenId =>
  typeof id === 'string' && (TOOL_SCREEN_IDS as readonly string[]).includes(id);
export const isAdvancedScreen = (id: string) => (ADVANCED_SCREENS as readonly string[]).includes(id);

/** The stored mode: "advanced" is advanced, anything else basic. */
export const modeOf = (stored: string | null): ToolsMode => (stored === 'advanced' ? 'advanced' : 'basic');

/**
 * The pinned screens from their stored JSON: entries that are not texts or not
 * advanced-only screens are dropped, the rest cut to two; unreadable text is no pins.
 */
export function readPins(stored: string | null): ToolScreenId[] {
  if (stored === null) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(stored);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed.filter((id): id is ToolScreenId => typeof id === 'string' && isAdvancedScreen(id)).slice(0, MAX_PINS);
}

/** Whether the screen is in the navigation of this mode with these pins. */
export const isAvailable = (id: ToolScreenId, mode: ToolsMode, pins: readonly ToolScreenId[]) =>
  mode === 'advanced' || !isAdvancedScreen(id) || pins.includes(id);

/** The screen the workspace opens on: the stored one when it is known and available, else actions. */
export function initialScreen(stored: string | null, mode: ToolsMode, pins: readonly ToolScreenId[]): ToolScreenId {
  return isToolScreen(stored) && isAvailable(stored, mode, pins) ? stored : FALLBACK_SCREEN;
}

/** The navigation of this mode: every screen in advanced, else the basic five and the pinned ones. */
export const visibleScreens = (mode: ToolsMode, pins: readonly ToolScreenId[]) =>
  TOOL_SCREENS.filter((screen) => isAvailable(screen.id, mode, pins));

/** Selecting a screen: basic mode turns advanced for an unpinned advanced-only one. */
export function selectionOf(id: ToolScreenId, mode: ToolsMode, pins: readonly ToolScreenId[]): { mode: ToolsMode; switched: boolean } {
  return isAvailable(id, mode, pins) ? { mode, switched: false } : { mode: 'advanced', switched: true };
}
