import { useEffect, useState } from 'react';
import { useTranslator } from '../i18n/TranslatorContext';
import { getCurrentWindow } from '../native/window';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export interface WindowButtonsProps {
  height: number;
  width: number;
  /** The close button's hover look: the full-window strip's or the title bar's. */
  closeClassName: 'zl-strip-close' | 'zl-close';
}

const quietly = (action: () => Promise<unknown>) => () => {
  action().catch(() => {});
};

/** Minimise, maximise or restore, and close of the page's own window. */
export function WindowButtons({ height, width, closeClassName }: WindowButtonsProps) {
  const t = useTranslator();
  const current = getCurrentWindow();
  const maximized = useMaximized();
  const style = {
    width, height, border: 'none', color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center', padding: 0,
  } as const;
  return (
    <>
      <button type="button" className="zl-titlebar-btn" aria-label={t('winMinimise')} title={t('winMinimise')}
        style={style} onClick={quietly(() => current.minimize())}>
        <Icon name="remove" size={16} />
      </button>
      <button type="button" className="zl-titlebar-btn" aria-label={t(maximized ? 'winRestore' : 'winMaximise')} title={t(maximized ? 'winRestore' : 'winMaximise')}
        style={style} onClick={quietly(() => current.toggleMaximize())}>
        <Icon name={maximized ? 'filter_none' : 'crop_square'} size={14} />
      </button>
      <button type="button" className={`zl-titlebar-btn ${closeClassName}`} aria-label={t('winClose')} title={t('winClose')}
        style={style} onClick={quietly(() => current.close())}>
        <Icon name="close" size={16} />
      </button>
    </>
  );
}

/** Whether the window is maximised, as the shell tells it: at start and after every resize. */
function useMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    let live = true;
    const ask = () => {
      getCurrentWindow()
        .isMaximized()
        .then((value) => live && setMaximized(value === true))
        .catch(() => {});
    };
    ask();
    window.addEventListener('resize', ask);
    return () => {
      live = false;
      window.removeEventListener('resize', ask);
    };
  }, []);
  return maximized;
}
