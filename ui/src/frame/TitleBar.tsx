import type { ReactNode } from 'react';
import { BrandLockup } from '../components/BrandLockup';
import { Icon } from '../components/Icon';
import { useTranslator } from '../i18n/TranslatorContext';
import { DRAG_REGION_ATTRIBUTE, getCurrentWindow } from '../native/window';
import { THEME } from '../theme/theme';

export const TITLE_BAR_HEIGHT = 38;

const dragRegion = { [DRAG_REGION_ATTRIBUTE]: '' };

const quietly = (action: () => Promise<unknown>) => () => {
  action().catch(() => {});
};

const windowButton = {
  width: 46,
  height: TITLE_BAR_HEIGHT,
  border: 'none',
  color: THEME.dim,
  display: 'inline-flex',
  alignItems: 'center',
  justifyContent: 'center',
  padding: 0,
} as const;

/** The application's title bar: a drag region with the brand, the update chip, and the window's buttons. */
export function TitleBar({ chip }: { chip: ReactNode }) {
  const t = useTranslator();
  const current = getCurrentWindow();
  return (
    <div
      data-frame="title-bar"
      style={{
        height: TITLE_BAR_HEIGHT,
        flex: 'none',
        boxSizing: 'border-box',
        display: 'flex',
        alignItems: 'center',
        background: THEME.panel,
        borderBottom: `1px solid ${THEME.line}`,
        position: 'relative',
        zIndex: 3,
      }}
    >
      <div {...dragRegion} style={{ flex: 1, minWidth: 0, height: '100%', display: 'flex', alignItems: 'center', gap: 12, paddingInline: 14 }}>
        <span {...dragRegion} style={{ display: 'inline-flex' }}>
          <BrandLockup height={17} />
        </span>
        <span {...dragRegion} style={{ width: 1, height: 16, background: THEME.lineStrong }} />
        <span {...dragRegion} className="zl-header-sub" style={{ fontSize: 12, color: THEME.dim, whiteSpace: 'nowrap' }}>
          {t('appSub')}
        </span>
        <span
          {...dragRegion}
          style={{ fontSize: 10, fontWeight: 800, letterSpacing: 0.6, color: THEME.accent2, border: `1px solid ${THEME.lineStrong}`, borderRadius: 6, padding: '2px 6px' }}
        >
          {t('betaBadge')}
        </span>
      </div>
      <div style={{ paddingInline: 10, display: 'flex', alignItems: 'center' }}>{chip}</div>
      <button type="button" className="zl-titlebar-btn" aria-label={t('winMinimise')} title={t('winMinimise')} style={windowButton}
        onClick={quietly(() => current.minimize())}>
        <Icon name="remove" size={17} />
      </button>
      <button type="button" className="zl-titlebar-btn" aria-label={t('winMaximise')} title={t('winMaximise')} style={windowButton}
        onClick={quietly(() => current.toggleMaximize())}>
        <Icon name="crop_square" size={15} />
      </button>
      <button type="button" className="zl-titlebar-btn zl-close" aria-label={t('winClose')} title={t('winClose')} style={windowButton}
        onClick={quietly(() => current.close())}>
        <Icon name="close" size={17} />
      </button>
    </div>
  );
}
