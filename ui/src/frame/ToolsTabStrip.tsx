import { Icon } from '../components/Icon';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import type { ToolsNavItem } from './toolsHeader';
import { useTabStripScroll } from './useTabStripScroll';

export interface ToolsTabStripProps {
  nav: ToolsNavItem[];
  screen: string;
  onSelect(id: string): void;
}

/** The stream tools' tabs in a strip that scrolls sideways, with arrows where there is more. */
export function ToolsTabStrip({ nav, screen, onSelect }: ToolsTabStripProps) {
  const { strip, arrows, press, measure, rtl } = useTabStripScroll(nav.length, screen);
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 6, minWidth: 0 }}>
      {arrows.back && <TabArrow direction={-1} rtl={rtl} onPress={press} />}
      <div ref={strip} role="tablist" onScroll={measure} className="zl-tabstrip"
        style={{ display: 'flex', gap: 4, overflowX: 'auto', scrollbarWidth: 'none', flex: 1, minWidth: 0 }}>
        {nav.map((tab) => (
          <ToolsTab key={tab.id} tab={tab} selected={tab.id === screen} onSelect={onSelect} />
        ))}
      </div>
      {arrows.forward && <TabArrow direction={1} rtl={rtl} onPress={press} />}
    </div>
  );
}

/** An arrow that glides the strip one step back or forward (mirrored right to left). */
function TabArrow({ direction, rtl, onPress }: { direction: 1 | -1; rtl: boolean; onPress(direction: 1 | -1): void }) {
  const t = useTranslator();
  const label = direction < 0 ? t('tabsBack') : t('tabsForward');
  const icon = (direction < 0) !== rtl ? 'chevron_left' : 'chevron_right';
  return (
    <button type="button" aria-label={label} title={label} onClick={() => onPress(direction)} data-tabs-arrow={direction < 0 ? 'back' : 'forward'}
      style={{ flex: 'none', width: 28, height: 28, borderRadius: 8, border: `1px solid ${THEME.line}`, background: THEME.raised, color: THEME.dim, display: 'grid', placeItems: 'center', cursor: 'pointer' }}>
      <Icon name={icon} size={18} />
    </button>
  );
}

/** One tool's tab: its icon, name and badge (left out when empty or zero). */
function ToolsTab({ tab, selected, onSelect }: { tab: ToolsNavItem; selected: boolean; onSelect(id: string): void }) {
  return (
    <button type="button" role="tab" aria-selected={selected} onClick={() => onSelect(tab.id)}
      style={{
        flex: 'none', display: 'inline-flex', alignItems: 'center', gap: 7, height: 32, padding: '0 12px', borderRadius: 9,
        border: 'none', background: selected ? 'rgba(91,127,224,0.16)' : 'transparent', color: selected ? THEME.text : THEME.dim,
        fontSize: 13, fontWeight: selected ? 700 : 600, cursor: 'pointer', whiteSpace: 'nowrap',
      }}>
      <Icon name={tab.icon} size={17} />
      <span>{tab.label}</span>
      {tab.badge !== undefined && tab.badge !== null && tab.badge !== 0 && tab.badge !== '' && (
        <span style={{ minWidth: 16, height: 16, borderRadius: 8, padding: '0 4px', background: tab.badgeTone === 'attention' ? THEME.warn : THEME.accent, color: tab.badgeTone === 'attention' ? '#1d1402' : '#fff', fontSize: 10, fontWeight: 800, display: 'inline-grid', placeItems: 'center' }}>
          {tab.badge}
        </span>
      )}
    </button>
  );
}
