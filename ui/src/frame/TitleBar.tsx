import type { ReactNode } from 'react';
import { BrandLockup } from '../components/BrandLockup';
import { WindowButtons } from '../components/WindowButtons';
import { useTranslator } from '../i18n/TranslatorContext';
import { DRAG_REGION_ATTRIBUTE } from '../native/window';
import { THEME } from '../theme/theme';

export const TITLE_BAR_HEIGHT = 38;

const dragRegion = { [DRAG_REGION_ATTRIBUTE]: '' };

/** The application's title bar: a drag region with the brand, the update chip, and the window's buttons. */
export function TitleBar({ chip }: { chip: ReactNode }) {
  const t = useTranslator();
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
      <WindowButtons height={TITLE_BAR_HEIGHT} width={46} closeClassName="zl-close" />
    </div>
  );
}
