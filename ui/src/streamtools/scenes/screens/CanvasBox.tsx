// One widget's box on the canvas, in its kind's colour, dimmed while the widget is off; a
// press chooses it and starts a drag, Enter or Space chooses it.
import type { PointerEvent as ReactPointerEvent } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { withoutBidiControls } from '../../../shared/isolatedText';
import type { Widget } from '../../config';
import { WIDGET_KIND_TABLE, widgetTitle } from '../logic/widgetKinds';
import type { BoxDragHandlers } from '../useBoxDrag';

type Props = {
  widget: Widget;
  on: boolean;
  scale: number;
  onPointerDown(e: ReactPointerEvent<HTMLElement>): void;
  dragHandlers: BoxDragHandlers;
  onSelect(id: string): void;
};

export function CanvasBox({ widget, on, scale, onPointerDown, dragHandlers, onSelect }: Props) {
  const t = useTranslator();
  const entry = WIDGET_KIND_TABLE[widget.kind];
  const title = withoutBidiControls(widgetTitle(t, widget));
  return (
    <div role="button" tabIndex={0} aria-pressed={on} aria-label={title} title={title} data-canvas-box={widget.id}
      onPointerDown={onPointerDown} {...dragHandlers}
      onKeyDown={(e) => (e.key === 'Enter' || e.key === ' ') && onSelect(widget.id)}
      style={{ position: 'absolute', left: widget.rect.x * scale, top: widget.rect.y * scale, width: widget.rect.w * scale, height: widget.rect.h * scale,
        background: `${entry.colour}55`, border: `${on ? 2 : 1}px solid ${on ? '#ffffff' : entry.colour}`, borderRadius: 4, cursor: 'grab',
        color: '#fff', fontSize: 12, fontWeight: 700, padding: 4, boxSizing: 'border-box', overflow: 'hidden', opacity: widget.enabled ? 1 : 0.5, zIndex: on ? 3 : 1 }}>
      <bdi>{title}</bdi>
    </div>
  );
}
