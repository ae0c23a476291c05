import { useDirection } from '@radix-ui/react-direction';
import { useState } from 'react';
import logoMark from '../assets/zolvex-mark.png';
import { Icon } from '../components/Icon';
import { STORAGE_KEYS } from '../shared/storageKeys';
import { readStored, writeStored } from '../shared/storage';
import { useTranslator } from '../i18n/TranslatorContext';
import { LIVE_STATE_LOOK, LiveStatusBlock } from '../live/screens/LiveStatusBlock';
import type { LiveState } from '../live/logic/liveStatus';
import { THEME } from '../theme/theme';
import {
  PRIMARY_NAV,
  SECONDARY_NAV,
  SIDEBAR_ANIMATION_MS,
  SIDEBAR_COLLAPSED_WIDTH,
  SIDEBAR_WIDTH,
  type NavItem,
} from './logic/navItems';
import { useToolsHeader } from './toolsHeader';

export interface SidebarProps {
  page: string;
  navigate: (id: string) => void;
  badges: { library: number; downloads: number };
  live: LiveState;
  liveOpen: boolean;
  setLiveOpen: (open: boolean | ((open: boolean) => boolean)) => void;
}

/** The mark, and the name beside it while the bar is wide. */
function SidebarBrand({ collapsed }: { collapsed: boolean }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '2px 4px 14px', minHeight: 34 }}>
      <img src={logoMark} alt="" width={34} height={34} style={{ display: 'block', flex: 'none' }} />
      {!collapsed && (
        <span style={{ display: 'flex', flexDirection: 'column', gap: 2, lineHeight: 1 }}>
          <span style={{ fontSize: 15, fontWeight: 900, letterSpacing: '0.13em', color: '#F2F4F8' }}>ZOLVEX</span>
          <span style={{ fontSize: 10, fontWeight: 700, letterSpacing: '0.16em', color: THEME.faint }}>{t('liveGaming')}</span>
        </span>
      )}
    </div>
  );
}

/** Narrows or widens the bar; its chevron turns with the reading direction. */
function CollapseButton({ collapsed, toggle }: { collapsed: boolean; toggle: () => void }) {
  const t = useTranslator();
  const mirrored = useDirection() === 'rtl';
  return (
    <button
      type="button"
      onClick={toggle}
      title={collapsed ? t('navExpand') : undefined}
      aria-label={collapsed ? t('navExpand') : t('navCollapse')}
      style={{ ...navStyle(false), color: THEME.faint, justifyContent: collapsed ? 'center' : 'flex-start' }}
    >
      <span data-chevron data-mirrored={mirrored ? '1' : '0'} style={{ display: 'inline-flex', transform: mirrored ? 'scaleX(-1)' : undefined }}>
        <Icon name={collapsed ? 'chevron_right' : 'chevron_left'} size={20} />
      </span>
      {!collapsed && <span>{t('navCollapse')}</span>}
    </button>
  );
}

/** The LIVE state at the bar's foot: a dot while narrow, the status block while wide; either opens the side panel. */
function SidebarLive({ collapsed, live, liveOpen, onToggle }: { collapsed: boolean; live: LiveState; liveOpen: boolean; onToggle: () => void }) {
  const t = useTranslator();
  const look = LIVE_STATE_LOOK[live];
  return (
    <div style={{ marginTop: 8 }}>
      {collapsed ? (
        <button
          type="button"
          data-live-state={live}
          onClick={onToggle}
          title={look.title(t)}
          aria-label={look.title(t)}
          style={{ width: '100%', height: 40, borderRadius: 12, border: `1px solid ${look.color}55`, background: `${look.color}14`, display: 'grid', placeItems: 'center', cursor: 'pointer' }}
        >
          <span aria-hidden="true" style={{ width: 9, height: 9, borderRadius: '50%', background: look.color, boxShadow: `0 0 10px ${look.color}` }} />
        </button>
      ) : (
        <div style={{ position: 'relative' }}>
          <LiveStatusBlock live={live} onToggle={onToggle} />
          <span data-live-arrow={liveOpen ? 'down' : 'up'}
            style={{ position: 'absolute', insetInlineEnd: 10, top: '50%', transform: 'translateY(-50%)', color: THEME.dim, pointerEvents: 'none', display: 'inline-flex' }}>
            <Icon name={liveOpen ? 'expand_more' : 'expand_less'} size={18} />
          </span>
        </div>
      )}
    </div>
  );
}

export function Sidebar({ page, navigate, badges, live, liveOpen, setLiveOpen }: SidebarProps) {
  const t = useTranslator();
  const slot = useToolsHeader();
  const [collapsed, setCollapsed] = useState(() => readStored(STORAGE_KEYS.sidebarCollapsed) === '1');
  const toggle = () => {
    const next = !collapsed;
    setCollapsed(next);
    writeStored(STORAGE_KEYS.sidebarCollapsed, next ? '1' : '0');
  };
  const badgeOf = (id: NavItem['id']) => (id === 'library' ? badges.library : id === 'downloads' ? badges.downloads : 0);
  const item = (entry: NavItem) => (
    <NavButton key={entry.id} entry={entry} label={t(entry.label)} active={page === entry.id} collapsed={collapsed}
      badge={badgeOf(entry.id)} onPress={() => navigate(entry.id)} />
  );
  const toggleLive = () => setLiveOpen((open) => !open);

  return (
    <nav
      data-frame="sidebar"
      data-collapsed={collapsed ? '1' : '0'}
      style={{
        width: collapsed ? SIDEBAR_COLLAPSED_WIDTH : SIDEBAR_WIDTH,
        transition: `width ${SIDEBAR_ANIMATION_MS}ms ease`,
        flex: 'none',
        boxSizing: 'border-box',
        display: 'flex',
        flexDirection: 'column',
        gap: 4,
        padding: collapsed ? '14px 9px' : '14px 12px',
        background: THEME.panel,
        borderInlineEnd: `1px solid ${THEME.line}`,
        overflow: 'hidden',
      }}
    >
      <SidebarBrand collapsed={collapsed} />
      {PRIMARY_NAV.map(item)}
      <div style={{ flex: 1 }} />
      {slot?.footer && !collapsed && <div data-frame="tools-footer">{slot.footer}</div>}
      {SECONDARY_NAV.map(item)}
      <CollapseButton collapsed={collapsed} toggle={toggle} />
      <SidebarLive collapsed={collapsed} live={live} liveOpen={liveOpen} onToggle={toggleLive} />
    </nav>
  );
}

const navStyle = (active: boolean) =>
  ({
    display: 'flex',
    alignItems: 'center',
    gap: 12,
    width: '100%',
    height: 40,
    padding: '0 11px',
    borderRadius: 10,
    border: 'none',
    background: active ? 'rgba(91,127,224,0.16)' : 'transparent',
    color: active ? THEME.text : THEME.dim,
    fontSize: 14,
    fontWeight: active ? 700 : 600,
    cursor: 'pointer',
    whiteSpace: 'nowrap',
    flex: 'none',
  }) as const;

interface NavButtonProps {
  entry: NavItem;
  label: string;
  active: boolean;
  collapsed: boolean;
  badge: number;
  onPress: () => void;
}

function NavButton({ entry, label, active, collapsed, badge, onPress }: NavButtonProps) {
  return (
    <button
      type="button"
      data-nav={entry.id}
      aria-current={active ? 'page' : undefined}
      aria-label={label}
      title={collapsed ? label : undefined}
      onClick={onPress}
      className="zl-titlebar-btn"
      style={{ ...navStyle(active), justifyContent: collapsed ? 'center' : 'flex-start', position: 'relative' }}
    >
      <Icon name={entry.icon} size={21} style={{ color: active ? THEME.accent2 : undefined }} />
      {!collapsed && <span style={{ flex: 1, textAlign: 'start' }}>{label}</span>}
      {badge > 0 && (
        <span
          data-badge={entry.id}
          style={{
            ...(collapsed ? { position: 'absolute', top: 4, insetInlineEnd: 6 } : {}),
            minWidth: 18, height: 18, borderRadius: 9, padding: '0 5px', boxSizing: 'border-box',
            background: THEME.accent, color: '#fff', fontSize: 11, fontWeight: 800, display: 'inline-grid', placeItems: 'center',
          }}
        >
          {badge}
        </span>
      )}
    </button>
  );
}
