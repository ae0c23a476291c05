import { isDesktopApp } from '../foundation/invoke';
import { useTranslator } from '../i18n/TranslatorContext';
import { DRAG_REGION_ATTRIBUTE, getCurrentWindow } from '../native/window';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export const WINDOW_STRIP_HEIGHT = 30;

const buttonStyle = {
  width: 44,
  height: WINDOW_STRIP_HEIGHT,
  border: 'none',
  color: THEME.dim,
  display: 'inline-flex',
  alignItems: 'center',
  justifyContent: 'center',
  padding: 0,
} as const;

const quietly = (action: () => Promise<unknown>) => () => {
  action().catch(() => {});
};

/**
 * The draggable strip of the full-window screens with minimise, maximise or restore
 * and close; the close button turns red under the pointer. Not shown outside the
 * desktop app.
 */
export function WindowStrip() {
  const t = useTranslator();
  if (!isDesktopApp()) return null;
  const current = getCurrentWindow();
  return (
    <div
      style={{ height: WINDOW_STRIP_HEIGHT, flex: 'none', display: 'flex', alignItems: 'stretch', position: 'relative', zIndex: 2 }}
    >
      <div {...{ [DRAG_REGION_ATTRIBUTE]: '' }} style={{ flex: 1 }} />
      <button type="button" className="zl-titlebar-btn" aria-label={t('winMinimise')} title={t('winMinimise')}
        style={buttonStyle} onClick={quietly(() => current.minimize())}>
        <Icon name="remove" size={16} />
      </button>
      <button type="button" className="zl-titlebar-btn" aria-label={t('winMaximise')} title={t('winMaximise')}
        style={buttonStyle} onClick={quietly(() => current.toggleMaximize())}>
        <Icon name="crop_square" size={14} />
      </button>
      <button type="button" className="zl-titlebar-btn zl-strip-close" aria-label={t('winClose')} title={t('winClose')}
        style={buttonStyle} onClick={quietly(() => current.close())}>
        <Icon name="close" size={16} />
      </button>
    </div>
  );
}
