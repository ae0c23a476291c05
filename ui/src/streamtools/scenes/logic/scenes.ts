// The scene list: choosing, duplicating and deleting scenes of the configuration.
import { copiedWidgetId, newSceneId, type OverlayConfig, type Scene } from '../../config';

export const activeScene = (config: OverlayConfig): Scene | undefined =>
  config.scenes.find((scene) => scene.id === config.activeSceneId) ?? config.scenes[0];

/** The configuration with one scene's widgets replaced. */
export function withSceneWidgets(config: OverlayConfig, sceneId: string, widgets: Scene['widgets']): OverlayConfig {
  return { ...config, scenes: config.scenes.map((scene) => (scene.id === sceneId ? { ...scene, widgets } : scene)) };
}

/** A copy of the active scene, made active: name + " 2", the same canvas, widgets with ids of their own. */
export function duplicateScene(config: OverlayConfig, now = Date.now()): { config: OverlayConfig; scene: Scene } | null {
  const source = activeScene(config);
  if (!source) return null;
  const id = newSceneId(now);
  const scene: Scene = {
    id,
    name: `${source.name} 2`,
    canvas: { ...source.canvas },
    widgets: source.widgets.map((widget, index) => ({ ...structuredClone(widget), id: copiedWidgetId(widget.id, id, index) })),
  };
  return { config: { ...config, scenes: [...config.scenes, scene], activeSceneId: id }, scene };
}

/** Without the scene; the first remaining one becomes active when it was. Never the last scene. */
export function deleteScene(config: OverlayConfig, sceneId: string): OverlayConfig {
  if (config.scenes.length < 2) return config;
  const scenes = config.scenes.filter((scene) => scene.id !== sceneId);
  const activeSceneId = config.activeSceneId === sceneId || !scenes.some((s) => s.id === config.activeSceneId) ? scenes[0].id : config.activeSceneId;
  return { ...config, scenes, activeSceneId };
}
