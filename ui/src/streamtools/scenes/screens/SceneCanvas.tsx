// The canvas editor: the scene drawn at the largest scale that fits, boxes to drag and resize,
// the grid and safe-area switches, and the canvas size.
import { useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { Scene, Widget } from '../../config';
import { fitScale, isPortrait, SAFE_AREA, type CanvasAndWidgets } from '../logic/layout';
import { useBoxDrag, type BoxDragHandlers } from '../useBoxDrag';
import { useFrameSize } from '../useFrameSize';
import { CanvasBox } from './CanvasBox';
import { CanvasSize } from './CanvasSize';
import { CanvasSwitches } from './CanvasSwitches';
import { widgetTitle } from '../logic/widgetKinds';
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

export function SceneCanvas({ scene, selectedId, onSelect, onWidgets, onCanvas, openWidgets }: SceneCanvasProps) {
  const t = useTranslator();
  const [snap, setSnap] = useState(true);
  const [safeArea, setSafeArea] = useState(true);
  const frame = useRef<HTMLDivElement>(null);
  const canvas = scene.canvas;
  // The scale follows the frame's width and the window's height whenever they change.
  const frameSize = useFrameSize(frame);
  const scale = frameSize.w > 0 ? fitScale(canvas, frameSize) : 0;
  const { start, dragHandlers } = useBoxDrag({ scene, scale, snap, onSelect, onWidgets });

  const selected = scene.widgets.find((w) => w.id === selectedId);
  const strips = safeArea && isPortrait(canvas);
  return (
    <div data-scene-canvas style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <p style={hintStyle}>{t('scCanvasHint')}</p>
      <CanvasSwitches snap={snap} setSnap={setSnap} safeArea={safeArea} setSafeArea={setSafeArea} />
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
              {scene.widgets.map((widget) => (
                <CanvasBox key={widget.id} widget={widget} on={widget.id === selectedId} scale={scale}
                  onPointerDown={(e) => start(widget, false, e)} dragHandlers={dragHandlers} onSelect={onSelect} />
              ))}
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
  onPointerDown(e: ReactPointerEvent<HTMLElement>): void; dragHandlers: BoxDragHandlers;
}) {
  const side = handleSide(selected.rect.w * scale, selected.rect.h * scale);
  return (
    <div data-resize-handle aria-label={label} role="img" onPointerDown={onPointerDown} {...dragHandlers}
      style={{ position: 'absolute', left: (selected.rect.x + selected.rect.w) * scale - side / 2, top: (selected.rect.y + selected.rect.h) * scale - side / 2,
        width: side, height: side, boxSizing: 'border-box', borderRadius: 3, background: '#ffffff', border: `2px solid ${THEME.accent}`, cursor: 'nwse-resize',
        zIndex: 4, touchAction: 'none' }} />
  );
}
