// Placing widgets: a new widget's place, moves and resizes on the canvas, canvas size changes.
import { newWidget, newWidgetId, type Widget, type WidgetKind } from '../../config';

export interface Size {
  w: number;
  h: number;
}
type Rect = Widget['rect'];

export const GRID = 10;
export const MIN_WIDGET: Size = { w: 60, h: 40 };
export const MIN_CANVAS_SIDE = 16;
/** The strips TikTok's own buttons and comments cover on a phone, in canvas units. */
export const SAFE_AREA = { right: 160, bottom: 500 };

export const CANVAS_PRESETS = [
  { label: 'scPortrait', w: 1080, h: 1920 },
  { label: 'scLandscape', w: 1920, h: 1080 },
  { label: 'scStream', w: 1280, h: 720 },
] as const;

/** An enabled widget of the kind with its defaults, below the ones already on the scene. */
export function addedWidget(kind: WidgetKind, widgetsBefore: number, now = Date.now()): Widget {
  return newWidget(kind, newWidgetId(kind, now), '', { x: 80, y: 80 + 40 * widgetsBefore, w: 520, h: 200 });
}

const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), Math.max(low, high));
const step = (value: number, snap: boolean) => (snap ? Math.round(value / GRID) * GRID : Math.round(value));

/** The rect moved to (x, y) in canvas units: snapped or whole, then kept on the canvas. */
export function movedRect(rect: Rect, x: number, y: number, canvas: Size, snap: boolean): Rect {
  return { ...rect, x: clamp(step(x, snap), 0, canvas.w - rect.w), y: clamp(step(y, snap), 0, canvas.h - rect.h) };
}

/** The rect resized to (w, h): snapped or whole, at least 60 × 40 and never past the canvas. */
export function resizedRect(rect: Rect, w: number, h: number, canvas: Size, snap: boolean): Rect {
  return { ...rect, w: clamp(step(w, snap), MIN_WIDGET.w, canvas.w - rect.x), h: clamp(step(h, snap), MIN_WIDGET.h, canvas.h - rect.y) };
}

/** The range a typed x, y, w or h may take: a position from 0, a size of at least 1, the box kept on the canvas. */
export function rectRange(rect: Rect, canvas: Size, side: keyof Rect): { min: number; max: number } {
  switch (side) {
    case 'x': return { min: 0, max: Math.max(0, canvas.w - rect.w) };
    case 'y': return { min: 0, max: Math.max(0, canvas.h - rect.h) };
    case 'w': return { min: 1, max: Math.max(1, canvas.w - rect.x) };
    case 'h': return { min: 1, max: Math.max(1, canvas.h - rect.y) };
  }
}

/** The canvas a typed or chosen size asks for, or none when it is the current one. */
export function nextCanvas(current: Size, w: number, h: number): Size | null {
  const next = { w: Math.max(MIN_CANVAS_SIDE, Math.round(w)), h: Math.max(MIN_CANVAS_SIDE, Math.round(h)) };
  return next.w === current.w && next.h === current.h ? null : next;
}

/** The widgets fitted to a new canvas: shrunk only when too large, moved in proportion, kept on it. */
export function rescaleWidgets(widgets: readonly Widget[], from: Size, to: Size): Widget[] {
  const sx = to.w / from.w;
  const sy = to.h / from.h;
  return widgets.map((widget) => {
    const { x, y, w, h } = widget.rect;
    const f = Math.min(1, to.w / w, to.h / h);
    const nw = Math.max(1, Math.round(w * f));
    const nh = Math.max(1, Math.round(h * f));
    return {
      ...widget,
      rect: { x: Math.round(clamp(x * sx, 0, to.w - nw)), y: Math.round(clamp(y * sy, 0, to.h - nh)), w: nw, h: nh },
    };
  });
}

/** How many widgets a move from one canvas to another would make smaller. */
export function shrunkCount(widgets: readonly Widget[], from: Size, to: Size): number {
  const after = rescaleWidgets(widgets, from, to);
  return after.filter((widget, i) => widget.rect.w < widgets[i].rect.w || widget.rect.h < widgets[i].rect.h).length;
}

/** What brings a canvas change back: the canvas before it and every widget's rect then. */
export interface CanvasUndo {
  canvas: Size;
  rects: Readonly<Record<string, Rect>>;
}

export interface CanvasAndWidgets {
  canvas: Size;
  widgets: Widget[];
}

/** The scene on the new canvas with its widgets fitted, and what brings it back. */
export function canvasChanged(scene: { canvas: Size; widgets: readonly Widget[] }, to: Size): CanvasAndWidgets & { undo: CanvasUndo } {
  const rects = Object.fromEntries(scene.widgets.map((widget) => [widget.id, { ...widget.rect }]));
  return { canvas: to, widgets: rescaleWidgets(scene.widgets, scene.canvas, to), undo: { canvas: { ...scene.canvas }, rects } };
}

/** The canvas before the change and each widget still there in its rect then; every other edit stays. */
export function canvasUndone(scene: { widgets: readonly Widget[] }, undo: CanvasUndo): CanvasAndWidgets {
  return {
    canvas: { ...undo.canvas },
    widgets: scene.widgets.map((widget) => {
      const rect = undo.rects[widget.id];
      return rect ? { ...widget, rect: { ...rect } } : widget;
    }),
  };
}

export const isPortrait = (canvas: Size) => canvas.h > canvas.w;

/** The largest scale at which the canvas fits the frame. */
export const fitScale = (canvas: Size, frame: Size) => Math.max(0, Math.min(frame.w / canvas.w, frame.h / canvas.h));
