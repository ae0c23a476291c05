// The canvas editor: the scene drawn at the largest scale that fits, boxes to drag and resize,
// the grid and safe-area switches, and the canvas size.
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { Scene, Widget } from '../../config';
import { CANVAS_PRESETS, fitScale, isPortrait, movedRect, nextCanvas, resizedRect, SAFE_AREA, type Size } from '../logic/layout';
import { WIDGET_KIND_TABLE, widgetTitle } from '../logic/widgetKinds';
import { Button, hintStyle } from './fields';
import { inputStyle } from '../../actions/screens/controls';

export interface SceneCanvasProps {
  scene: Scene;
  selectedId: string | null;
  onSelect(id: string | null): void;
  onWidgets(widgets: Widget[]): void;
  onCanvas(size: Size): void;
  openWidgets(): void;
}

const FRAME_HEIGHT = 560;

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
  const [frameWidth, setFrameWidth] = useState(0);
  const frame = useRef<HTMLDivElement>(null);
  const drag = useRef<Drag | null>(null);
  const canvas = scene.canvas;

  // The scale follows the frame's width whenever it changes.
  useEffect(() => {
    const element = frame.current;
    if (!element) return;
    const measure = () => setFrameWidth(element.clientWidth);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const scale = frameWidth > 0 ? fitScale(canvas, { w: frameWidth, h: FRAME_HEIGHT }) : 0;

  const start = (widget: Widget, resizing: boolean, e: ReactPointerEvent<HTMLElement>) => {
    e.stopPropagation();
    e.currentTarget.setPointerCapture(e.pointerId);
    drag.current = { id: widget.id, resizing, pointer: e.pointerId, startX: e.clientX, startY: e.clientY, rect: { ...widget.rect } };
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
    if (drag.current?.pointer === e.pointerId) drag.current = null;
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
      <CanvasSize canvas={canvas} onCanvas={onCanvas} />
      <div ref={frame} style={{ width: '100%', height: FRAME_HEIGHT, display: 'flex', justifyContent: 'center', alignItems: 'flex-start' }}>
        {scale > 0 && (
          <div data-canvas dir="ltr" onPointerDown={(e) => e.target === e.currentTarget && onSelect(null)}
            style={{ position: 'relative', width: canvas.w * scale, height: canvas.h * scale, overflow: 'hidden', borderRadius: 4, touchAction: 'none',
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
              return (
                <div key={widget.id} role="button" tabIndex={0} aria-pressed={on} aria-label={widgetTitle(t, widget)} data-canvas-box={widget.id}
                  onPointerDown={(e) => start(widget, false, e)} {...dragHandlers}
                  onKeyDown={(e) => (e.key === 'Enter' || e.key === ' ') && onSelect(widget.id)}
                  style={{ position: 'absolute', left: widget.rect.x * scale, top: widget.rect.y * scale, width: widget.rect.w * scale, height: widget.rect.h * scale,
                    background: `${entry.colour}55`, border: `${on ? 2 : 1}px solid ${on ? '#ffffff' : entry.colour}`, borderRadius: 4, cursor: 'grab',
                    color: '#fff', fontSize: 12, fontWeight: 700, padding: 4, boxSizing: 'border-box', overflow: 'hidden', opacity: widget.enabled ? 1 : 0.5, zIndex: on ? 3 : 1 }}>
                  {widgetTitle(t, widget)}
                </div>
              );
            })}
            {selected && (
              <div data-resize-handle aria-label={t('scResize', { name: widgetTitle(t, selected) })} role="img"
                onPointerDown={(e) => start(selected, true, e)} {...dragHandlers}
                style={{ position: 'absolute', left: (selected.rect.x + selected.rect.w) * scale - 10, top: (selected.rect.y + selected.rect.h) * scale - 10,
                  width: 14, height: 14, borderRadius: 3, background: '#ffffff', border: `2px solid ${THEME.accent}`, cursor: 'nwse-resize', zIndex: 4, touchAction: 'none' }} />
            )}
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

/** The three presets (the matching one marked) and a custom width and height. */
function CanvasSize({ canvas, onCanvas }: { canvas: Size; onCanvas(size: Size): void }) {
  const t = useTranslator();
  const [typed, setTyped] = useState<{ w: string; h: string } | null>(null);
  const shown = typed ?? { w: String(canvas.w), h: String(canvas.h) };
  const apply = () => {
    if (!typed) return;
    setTyped(null);
    const w = typed.w.trim() === '' ? NaN : Number(typed.w);
    const h = typed.h.trim() === '' ? NaN : Number(typed.h);
    const next = nextCanvas(canvas, Number.isFinite(w) ? w : canvas.w, Number.isFinite(h) ? h : canvas.h);
    if (next) onCanvas(next);
  };
  const choose = (w: number, h: number) => {
    const next = nextCanvas(canvas, w, h);
    if (next) onCanvas(next);
  };
  return (
    <div role="group" aria-label={t('scCanvas')} style={{ display: 'flex', flexWrap: 'wrap', gap: 8, alignItems: 'center' }}>
      <span style={{ fontSize: 12, fontWeight: 700, color: THEME.text }}>{t('scCanvas')}</span>
      {CANVAS_PRESETS.map((preset) => {
        const on = canvas.w === preset.w && canvas.h === preset.h;
        return (
          <button key={preset.label} type="button" aria-pressed={on} onClick={() => choose(preset.w, preset.h)}
            style={{ display: 'inline-flex', gap: 6, alignItems: 'baseline', height: 30, padding: '0 10px', borderRadius: 8, cursor: 'pointer', fontSize: 12, fontWeight: 700,
              border: `1px solid ${on ? THEME.accent : THEME.lineStrong}`, background: on ? 'rgba(91,127,224,0.18)' : 'transparent', color: THEME.text }}>
            {t(preset.label)}
            <span style={{ fontWeight: 400, color: THEME.dim }} dir="ltr">{`${preset.w} × ${preset.h}`}</span>
          </button>
        );
      })}
      <span style={{ fontSize: 12, color: THEME.dim }}>{t('scCustom')}</span>
      {(['w', 'h'] as const).map((side) => (
        <input key={side} type="number" min={16} aria-label={t(side === 'w' ? 'scCanvasWidth' : 'scCanvasHeight')} value={shown[side]}
          onChange={(e) => setTyped({ ...shown, [side]: e.target.value })} onBlur={apply} onKeyDown={(e) => e.key === 'Enter' && apply()}
          style={{ ...inputStyle, width: 90 }} />
      ))}
    </div>
  );
}
