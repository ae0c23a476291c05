// Hiding and showing every overlay piece of the active scene at once, remembering which
// pieces were on so that showing brings back exactly those.
import type { OverlayConfig, Scene } from '../../config';
import { activeScene } from '../../workspace/logic/badges';

/** The remembered ids from their stored JSON: none when absent, unreadable or not a list of texts. */
export function readHidden(stored: string | null): string[] | null {
  if (stored === null) return null;
  try {
    const parsed: unknown = JSON.parse(stored);
    return Array.isArray(parsed) && parsed.every((id) => typeof id === 'string') ? parsed : null;
  } catch {
    return null;
  }
}

/** The overlays count as shown while any widget of the scene is enabled. */
export const overlaysShown = (scene: Scene | undefined) => !!scene?.widgets.some((w) => w.enabled);

export { activeScene };

const withScene = (config: OverlayConfig, scene: Scene): OverlayConfig => ({
  ...config,
  scenes: config.scenes.map((s) => (s.id === scene.id ? scene : s)),
});

/**
 * Hide: every widget of the active scene off. `remember` is the ids that were on, to store
 * under the scene's key; none when nothing was on (what was remembered before stays).
 */
export function hideOverlays(config: OverlayConfig): { config: OverlayConfig; sceneId: string; remember: string[] | null } | null {
  const scene = activeScene(config);
  if (!scene) return null;
  const on = scene.widgets.filter((w) => w.enabled).map((w) => w.id);
  const next = { ...scene, widgets: scene.widgets.map((w) => ({ ...w, enabled: false })) };
  return { config: withScene(config, next), sceneId: scene.id, remember: on.length > 0 ? on : null };
}

/** Show: the remembered widgets on, or every one when nothing is remembered; the others keep their state. */
export function showOverlays(config: OverlayConfig, remembered: readonly string[] | null): { config: OverlayConfig; sceneId: string } | null {
  const scene = activeScene(config);
  if (!scene) return null;
  const turnOn = (id: string) => remembered === null || remembered.includes(id);
  const next = { ...scene, widgets: scene.widgets.map((w) => (turnOn(w.id) ? { ...w, enabled: true } : w)) };
  return { config: withScene(config, next), sceneId: scene.id };
}
