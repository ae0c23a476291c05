// The canvas size: three presets (the matching one marked) and a custom width and height. A
// size that would shrink widgets asks first; "Undo" brings back the canvas before the last
// change and every rect it had.
import { useDirection } from '@radix-ui/react-direction';
import { useState } from 'react';
import { NumberBox as SharedNumberBox } from '../../../components/NumberBox';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { Scene } from '../../config';
import { CANVAS_PRESETS, canvasChanged, canvasUndone, MIN_CANVAS_SIDE, nextCanvas, shrunkCount, type CanvasAndWidgets, type CanvasUndo, type Size } from '../logic/layout';
import { Button } from './fields';

const MAX_CANVAS_SIDE = 10_000;

export function CanvasSize({ scene, onCanvas }: { scene: Scene; onCanvas(next: CanvasAndWidgets): void }) {
  const t = useTranslator();
  // The arrow turns back against the reading direction, so it points the other way right to left.
  const mirrored = useDirection() === 'rtl';
  const canvas = scene.canvas;
  // A size that shrinks widgets waits here for a second press.
  const [asking, setAsking] = useState<{ sceneId: string; size: Size; count: number } | null>(null);
  const [undo, setUndo] = useState<(CanvasUndo & { sceneId: string }) | null>(null);
  const pending = asking?.sceneId === scene.id ? asking : null;

  const ask = (w: number, h: number) => {
    const next = nextCanvas(canvas, w, h);
    if (!next) return setAsking(null);
    const count = shrunkCount(scene.widgets, canvas, next);
    const again = pending !== null && pending.size.w === next.w && pending.size.h === next.h;
    if (count > 0 && !again) return setAsking({ sceneId: scene.id, size: next, count });
    const changed = canvasChanged(scene, next);
    setAsking(null);
    setUndo({ ...changed.undo, sceneId: scene.id });
    onCanvas({ canvas: changed.canvas, widgets: changed.widgets });
  };
  const undoLast = () => {
    if (!undo || undo.sceneId !== scene.id) return;
    setUndo(null);
    setAsking(null);
    onCanvas(canvasUndone(scene, undo));
  };
  // The custom fields show the size being asked about until it is answered.
  const shown = pending?.size ?? canvas;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
      <div role="group" aria-label={t('scCanvas')} style={{ display: 'flex', flexWrap: 'wrap', gap: 8, alignItems: 'center' }}>
        <span style={{ fontSize: 12, fontWeight: 700, color: THEME.text }}>{t('scCanvas')}</span>
        {CANVAS_PRESETS.map((preset) => {
          const on = canvas.w === preset.w && canvas.h === preset.h;
          return (
            <button key={preset.label} type="button" aria-pressed={on} onClick={() => ask(preset.w, preset.h)}
              style={{ display: 'inline-flex', gap: 6, alignItems: 'baseline', height: 30, padding: '0 10px', borderRadius: 8, cursor: 'pointer', fontSize: 12, fontWeight: 700,
                border: `1px solid ${on ? THEME.accent : THEME.lineStrong}`, background: on ? 'rgba(91,127,224,0.18)' : 'transparent', color: THEME.text }}>
              {t(preset.label)}
              <span style={{ fontWeight: 400, color: THEME.dim }} dir="ltr">{`${preset.w} × ${preset.h}`}</span>
            </button>
          );
        })}
        <span style={{ fontSize: 12, color: THEME.dim }}>{t('scCustom')}</span>
        <SharedNumberBox label={t('scCanvasWidth')} value={shown.w} min={MIN_CANVAS_SIDE} max={MAX_CANVAS_SIDE} style={{ width: 90 }} commitUnchanged
          onCommit={(w) => ask(w, shown.h)} />
        <SharedNumberBox label={t('scCanvasHeight')} value={shown.h} min={MIN_CANVAS_SIDE} max={MAX_CANVAS_SIDE} style={{ width: 90 }} commitUnchanged
          onCommit={(h) => ask(shown.w, h)} />
        {undo?.sceneId === scene.id && (
          <Button icon="undo" mirrored={mirrored} onClick={undoLast}>
            {t('scUndoCanvas')}
          </Button>
        )}
      </div>
      {pending && (
        <p role="status" data-canvas-ask style={{ margin: 0, fontSize: 12, lineHeight: 1.5, color: THEME.warn }}>
          {pending.count === 1 ? t('scShrinkAskOne') : t('scShrinkAskMany', { n: pending.count })}
        </p>
      )}
    </div>
  );
}
