// What a rule can point at on screen: the goals a goal trigger waits for and the countdowns and
// counters an effect moves, taken from every scene and named with their scene.
import type { Scene, WidgetKind } from '../../config';

export interface WidgetChoice {
  id: string;
  /** The widget's name, its id when it has none. */
  name: string;
  scene: string;
}

export interface WidgetChoices {
  choices: WidgetChoice[];
  /** The rule points at an id no scene holds any more. */
  missing: boolean;
}

export function widgetChoices(scenes: readonly Scene[], kind: WidgetKind, currentId: string): WidgetChoices {
  const choices = scenes.flatMap((scene) =>
    scene.widgets.filter((widget) => widget.kind === kind).map((widget) => ({ id: widget.id, name: widget.name || widget.id, scene: scene.name || scene.id })),
  );
  return { choices, missing: currentId !== '' && !choices.some((choice) => choice.id === currentId) };
}
