import { isDesktopApp } from '../native/invoke';
import { DRAG_REGION_ATTRIBUTE } from '../native/window';
import { WindowButtons } from './WindowButtons';

export const WINDOW_STRIP_HEIGHT = 30;

/**
 * The draggable strip of the full-window screens with minimise, maximise or restore
 * and close; the close button turns red under the pointer. Not shown outside the
 * desktop app.
 */
export function WindowStrip() {
  if (!isDesktopApp()) return null;
  return (
    <div
      style={{ height: WINDOW_STRIP_HEIGHT, flex: 'none', display: 'flex', alignItems: 'stretch', position: 'relative', zIndex: 2 }}
    >
      <div {...{ [DRAG_REGION_ATTRIBUTE]: '' }} style={{ flex: 1 }} />
      <WindowButtons height={WINDOW_STRIP_HEIGHT} width={44} closeClassName="zl-strip-close" />
    </div>
  );
}
