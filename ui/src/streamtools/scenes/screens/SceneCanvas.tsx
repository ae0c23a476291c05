// The canvas editor: the scene drawn at the largest scale that fits, boxes to drag and resize,
// the grid and safe-area switches, and the canvas size.
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { Scene, Widget } from '../../config';
import { fitScale, isPortrait, movedRect, resizedRect, SAFE_AREA, type CanvasAndWidgets } from '../logic/layout';
import { useFrameSize } from '../useFrameSize';
import { CanvasSize } from './CanvasSize';
import { WIDGET_KIND_TABLE, widgetTitle } from '../logic/widgetKinds';
import { Button, hintStyle } from './fields';

export interface SceneCanvasProps {
  scene: Scene;
  selectedId: string | null;
  onSelect(id: string | null): void;
  onWidgets(widgets: Widget[]): void;
  /** A new canvas and its widgets fitted to it (or given back by Undo). */
  onCanvas(next: CanvasAndWidgets): void;
  openWidgets(): void;
}

/** The resize handle's side: at most 14 px, smaller on small boxes so most of the box stays clear. */
const handleSide = (boxW: number, boxH: number) => Math.max(8, Math.min(14, Math.floor(Math.min(boxW, boxH) / 2)));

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

export function SceneCanvas({ scene, selectedId, onSelect, onWidgets, onCanvas, openWidgets }: SceneCanvasProps) {
  const t = useTranslator();
  const [snap, setSnap] = useState(true);
  const [safeArea, setSafeArea] = useState(true);
  const frame = useRef<HTMLDivElement>(null);
  const drag = useRef<Drag | null>(null);
  const releaseSelection = useRef<(() => void) | null>(null);
  useEffect(() => () => releaseSelection.current?.(), []);
  const canvas = scene.canvas;
  // The scale follows the frame's width and the window's height whenever they change.
  const frameSize = useFrameSize(frame);
  const scale = frameSize.w > 0 ? fitScale(canvas, frameSize) : 0;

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
  const dragHandlers = { onPointerMove: move, onPointerUp: end, onPointerCancel: end, onLostPointerCapture: end };

  const selected = scene.widgets.find((w) => w.id === selectedId);
  const strips = safeArea && isPortrait(canvas);
  return (
    <div data-scene-canvas style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <p style={hintStyle}>{t('scCanvasHint')}</p>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 16, alignItems: 'center', fontSize: 13, color: THEME.text }}>
        <label style={{ display: 'inline-flex', gap: 6, alignItems: 'center' }}>
          <input type="checkbox" checked={snap} onChange={(e) => setSnap(e.target.checked)} />
          {t('scSnap')}
        </label>
        <label title={t('scSafeAreaTip')} style={{ display: 'inline-flex', gap: 6, alignItems: 'center' }}>
          <input type="checkbox" checked={safeArea} onChange={(e) => setSafeArea(e.target.checked)} />
          {t('scSafeArea')}
        </label>
      </div>
      <CanvasSize scene={scene} onCanvas={onCanvas} />
      <div ref={frame} data-canvas-frame style={{ width: '100%', height: frameSize.h, display: 'flex', justifyContent: 'center', alignItems: 'flex-start' }}>
        {scale > 0 && (
          // The handle sits beside the canvas, not in it, so that at an edge it may stand out of it.
          <div dir="ltr" style={{ position: 'relative', width: canvas.w * scale, height: canvas.h * scale }}>
            <div data-canvas dir="ltr" onPointerDown={(e) => e.target === e.currentTarget && onSelect(null)}
              style={{ position: 'relative', width: canvas.w * scale, height: canvas.h * scale, overflow: 'hidden', borderRadius: 4, touchAction: 'none', userSelect: 'none',
                outline: `1px solid ${THEME.lineStrong}`, backgroundColor: '#1b1d24',
                backgroundImage: 'linear-gradient(45deg, #262932 25%, transparent 25%, transparent 75%, #262932 75%), linear-gradient(45deg, #262932 25%, transparent 25%, transparent 75%, #262932 75%)',
                backgroundSize: '24px 24px', backgroundPosition: '0 0, 12px 12px' }}>
              {strips && (
                <>
                  <div data-safe-strip="right" aria-hidden="true" style={{ position: 'absolute', top: 0, right: 0, bottom: 0, width: SAFE_AREA.right * scale, background: 'rgba(0,0,0,0.45)', pointerEvents: 'none', zIndex: 2 }} />
                  <div data-safe-strip="bottom" aria-hidden="true" style={{ position: 'absolute', left: 0, right: 0, bottom: 0, height: SAFE_AREA.bottom * scale, background: 'rgba(0,0,0,0.45)', pointerEvents: 'none', zIndex: 2 }} />
                </>
              )}
              {scene.widgets.map((widget) => {
                const entry = WIDGET_KIND_TABLE[widget.kind];
                const on = widget.id === selectedId;
                const title = withoutBidiControls(widgetTitle(t, widget));
                return (
                  <div key={widget.id} role="button" tabIndex={0} aria-pressed={on} aria-label={title} title={title} data-canvas-box={widget.id}
                    onPointerDown={(e) => start(widget, false, e)} {...dragHandlers}
                    onKeyDown={(e) => (e.key === 'Enter' || e.key === ' ') && onSelect(widget.id)}
                    style={{ position: 'absolute', left: widget.rect.x * scale, top: widget.rect.y * scale, width: widget.rect.w * scale, height: widget.rect.h * scale,
                      background: `${entry.colour}55`, border: `${on ? 2 : 1}px solid ${on ? '#ffffff' : entry.colour}`, borderRadius: 4, cursor: 'grab',
                      color: '#fff', fontSize: 12, fontWeight: 700, padding: 4, boxSizing: 'border-box', overflow: 'hidden', opacity: widget.enabled ? 1 : 0.5, zIndex: on ? 3 : 1 }}>
                    <bdi>{title}</bdi>
                  </div>
                );
              })}
            </div>
            {selected && <ResizeHandle selected={selected} scale={scale}
              label={t('scResize', { name: withoutBidiControls(widgetTitle(t, selected)) })} onPointerDown={(e) => start(selected, true, e)} dragHandlers={dragHandlers} />}
          </div>
        )}
      </div>
      {scene.widgets.length === 0 && (
        <div style={{ display: 'flex', gap: 10, alignItems: 'center', flexWrap: 'wrap' }}>
          <p style={{ margin: 0, fontSize: 13, color: THEME.dim }}>{t('scNoBoxes')}</p>
          <Button icon="widgets" onClick={openWidgets}>
            {t('scToWidgets')}
          </Button>
        </div>
      )}
    </div>
  );
}

/** The corner handle of the chosen box: centred on its corner, so most of a small box stays clear. */
function ResizeHandle({ selected, scale, label, onPointerDown, dragHandlers }: {
  selected: Widget; scale: number; label: string;
  onPointerDown(e: ReactPointerEvent<HTMLElement>): void; dragHandlers: Record<string, (e: ReactPointerEvent<HTMLElement>) => void>;
}) {
  const side = handleSide(selected.rect.w * scale, selected.rect.h * scale);
  return (
    <div data-resize-handle aria-label={label} role="img" onPointerDown={onPointerDown} {...dragHandlers}
      style={{ position: 'absolute', left: (selected.rect.x + selected.rect.w) * scale - side / 2, top: (selected.rect.y + selected.rect.h) * scale - side / 2,
        width: side, height: side, boxSizing: 'border-box', borderRadius: 3, background: '#ffffff', border: `2px solid ${THEME.accent}`, cursor: 'nwse-resize',
        zIndex: 4, touchAction: 'none' }} />
  );
}
