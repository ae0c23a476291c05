// Dragging a box on the canvas: pressed, it is chosen and follows the pointer (moved, or
// resized from its corner handle) at the canvas's scale, snapped when the grid is on; an
// unchanged rectangle changes nothing. While a box is dragged no text of the window is selected.
import { useEffect, useRef, type PointerEvent as ReactPointerEvent } from 'react';
import type { Scene, Widget } from '../config';
import { movedRect, resizedRect } from './logic/layout';

/** While a box is dragged, nothing of the window is selected as the pointer passes over it. */
function holdSelection(): () => void {
  const refuse = (e: Event) => e.preventDefault();
  window.getSelection()?.removeAllRanges();
  document.addEventListener('selectstart', refuse);
  return () => document.removeEventListener('selectstart', refuse);
}

interface Drag {
  id: string;
  resizing: boolean;
  pointer: number;
  startX: number;
  startY: number;
  rect: Widget['rect'];
}

export type BoxDragHandlers = Record<'onPointerMove' | 'onPointerUp' | 'onPointerCancel' | 'onLostPointerCapture', (e: ReactPointerEvent<HTMLElement>) => void>;

interface BoxDragOptions {
  scene: Scene;
  scale: number;
  snap: boolean;
  onSelect(id: string): void;
  onWidgets(widgets: Widget[]): void;
}

export function useBoxDrag({ scene, scale, snap, onSelect, onWidgets }: BoxDragOptions) {
  const drag = useRef<Drag | null>(null);
  const releaseSelection = useRef<(() => void) | null>(null);
  useEffect(() => () => releaseSelection.current?.(), []);
  const canvas = scene.canvas;

  const start = (widget: Widget, resizing: boolean, e: ReactPointerEvent<HTMLElement>) => {
    e.stopPropagation();
    e.currentTarget.setPointerCapture(e.pointerId);
    drag.current = { id: widget.id, resizing, pointer: e.pointerId, startX: e.clientX, startY: e.clientY, rect: { ...widget.rect } };
    releaseSelection.current?.();
    releaseSelection.current = holdSelection();
    onSelect(widget.id);
  };
  const move = (e: ReactPointerEvent<HTMLElement>) => {
    const d = drag.current;
    if (!d || d.pointer !== e.pointerId || scale <= 0) return;
    const dx = (e.clientX - d.startX) / scale;
    const dy = (e.clientY - d.startY) / scale;
    const rect = d.resizing
      ? resizedRect(d.rect, d.rect.w + dx, d.rect.h + dy, canvas, snap)
      : movedRect(d.rect, d.rect.x + dx, d.rect.y + dy, canvas, snap);
    const current = scene.widgets.find((w) => w.id === d.id);
    if (!current || (current.rect.x === rect.x && current.rect.y === rect.y && current.rect.w === rect.w && current.rect.h === rect.h)) return;
    onWidgets(scene.widgets.map((w) => (w.id === d.id ? { ...w, rect } : w)));
  };
  const end = (e: ReactPointerEvent<HTMLElement>) => {
    if (drag.current?.pointer !== e.pointerId) return;
    drag.current = null;
    releaseSelection.current?.();
    releaseSelection.current = null;
  };
  const dragHandlers: BoxDragHandlers = { onPointerMove: move, onPointerUp: end, onPointerCancel: end, onLostPointerCapture: end };
  return { start, dragHandlers };
}
