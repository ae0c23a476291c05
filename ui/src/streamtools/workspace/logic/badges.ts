// The navigation badges the configuration gives: enabled rules, the voice's "Off", the
// widgets of the active scene and the number of scenes.
import type { OverlayConfig } from '../../config';
import type { ToolScreenId } from './toolScreens';

export type ScreenBadge = { count: number } | { off: true } | null;

export function screenBadge(id: ToolScreenId, config: OverlayConfig | null): ScreenBadge {
  if (!config) return null;
  switch (id) {
    case 'actions':
      return { count: config.actions.filter((rule) => rule.enabled).length };
    case 'tts':
      return config.tts.enabled ? null : { off: true };
    case 'widgets':
      return { count: activeScene(config)?.widgets.length ?? 0 };
    case 'scenes':
      return { count: config.scenes.length };
    default:
      return null;
  }
}

/** The active scene, or the first when the active id names none. */
export function activeScene(config: OverlayConfig) {
  return config.scenes.find((scene) => scene.id === config.activeSceneId) ?? config.scenes[0];
}
