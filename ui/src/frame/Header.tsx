import { useDirection } from '@radix-ui/react-direction';
import type { TextKey } from '../i18n/translator';
import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { useState } from 'react';
import type { Session } from '../account/logic/session';
import { Icon } from '../components/Icon';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import type { GamesSort, GamesView } from './logic/frameState';
import { accountName, avatarInitials } from './logic/avatar';
import { pageTitleKey } from './logic/navItems';
import { ToolsTabStrip } from './ToolsTabStrip';
import { useToolsHeader, type ToolsMode } from './toolsHeader';

export const SORT_OPTIONS: readonly { id: GamesSort; label: TextKey }[] = [
  { id: 'popular', label: 'sPopular' },
  { id: 'new', label: 'sNew' },
  { id: 'name', label: 'sName' },
  { id: 'size', label: 'sSize' },
];

export interface HeaderProps {
  page: string;
  goBack(): void;
  navigate(id: string): void;
  q: string;
  setQ(q: string): void;
  sort: GamesSort;
  setSort(sort: GamesSort): void;
  view: GamesView;
  setView(view: GamesView): void;
  unread: number;
  setNotifOpen(open: (open: boolean) => boolean): void;
  session: Session;
}

const squareButton = {
  height: 36, minWidth: 36, borderRadius: 10, border: `1px solid ${THEME.line}`, background: THEME.raised, color: THEME.dim,
  display: 'inline-flex', alignItems: 'center', justifyContent: 'center', gap: 7, padding: '0 9px', cursor: 'pointer', position: 'relative',
} as const;

/** The row above each screen: back, search or title; the page's controls; the bell and the account. */
export function Header(props: HeaderProps) {
  const t = useTranslator();
  const slot = useToolsHeader();
  const { page } = props;
  const tools = page === 'tools' && slot ? slot : null;
  const rtl = useDirection() === 'rtl';

  let start;
  if (page === 'detail') {
    start = (
      <button type="button" onClick={props.goBack} style={{ ...squareButton, color: THEME.text, fontWeight: 600, fontSize: 13 }}>
        <Icon name="arrow_back" size={18} style={{ transform: rtl ? 'scaleX(-1)' : undefined }} />
        {t('back')}
      </button>
    );
  } else if (page === 'games') {
    start = (
      <label style={{ display: 'flex', alignItems: 'center', gap: 8, height: 38, width: 'min(420px, 100%)', padding: '0 12px', borderRadius: 11, border: `1px solid ${THEME.line}`, background: THEME.card }}>
        <Icon name="search" size={18} style={{ color: THEME.faint }} />
        <input type="search" value={props.q} onChange={(event) => props.setQ(event.target.value)} placeholder={t('search')} aria-label={t('search')}
          style={{ flex: 1, minWidth: 0, border: 'none', outline: 'none', background: 'transparent', color: THEME.text, fontSize: 14 }} />
      </label>
    );
  } else if (tools) {
    start = (
      <div style={{ display: 'flex', flexDirection: 'column', minWidth: 0 }}>
        <h1 style={titleStyle}>{tools.title}</h1>
        {/* One line, cut with an ellipsis, so the header keeps its height at any width. */}
        {tools.subtitle && (
          <span data-tools-subtitle title={tools.subtitle}
            style={{ fontSize: 12, color: THEME.faint, whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis' }}>
            {tools.subtitle}
          </span>
        )}
      </div>
    );
  } else {
    start = <h1 style={titleStyle}>{t(pageTitleKey(page))}</h1>;
  }

  return (
    <header data-frame="header" style={{ flex: 'none', display: 'flex', flexDirection: 'column', gap: 10, padding: '14px 24px 12px', borderBottom: `1px solid ${THEME.line}` }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 12, minHeight: 40 }}>
        <div style={{ flex: 1, minWidth: 0, display: 'flex', alignItems: 'center' }}>{start}</div>
        {tools && (
          <>
            {tools.right}
            <ModeSwitch mode={tools.mode} onMode={tools.onMode} />
          </>
        )}
        {page === 'games' && (
          <>
            <SortMenu sort={props.sort} setSort={props.setSort} />
            <button type="button" style={squareButton} onClick={() => props.setView(props.view === 'grid' ? 'list' : 'grid')}
              aria-label={props.view === 'grid' ? t('viewList') : t('viewGrid')} title={props.view === 'grid' ? t('viewList') : t('viewGrid')}>
              <Icon name={props.view === 'grid' ? 'view_list' : 'grid_view'} size={19} />
            </button>
          </>
        )}
        <button type="button" style={squareButton} aria-label={t('nTitle')} title={t('nTitle')} onClick={() => props.setNotifOpen((open) => !open)}>
          <Icon name="notifications" size={20} />
          {props.unread > 0 && (
            <span data-bell-count style={{ position: 'absolute', top: -5, insetInlineEnd: -5, minWidth: 18, height: 18, borderRadius: 9, padding: '0 5px', boxSizing: 'border-box', background: THEME.bad, color: '#fff', fontSize: 11, fontWeight: 800, display: 'grid', placeItems: 'center' }}>
              {props.unread}
            </span>
          )}
        </button>
        <AccountButton session={props.session} onPress={() => props.navigate('settings')} />
      </div>
      {tools && <ToolsTabStrip nav={tools.nav} screen={tools.screen} onSelect={tools.onSelect} />}
    </header>
  );
}

const titleStyle = { margin: 0, fontSize: 20, fontWeight: 800, color: THEME.text, whiteSpace: 'nowrap', overflow: 'hidden', textOverflow: 'ellipsis' } as const;

function ModeSwitch({ mode, onMode }: { mode: ToolsMode; onMode(mode: ToolsMode): void }) {
  const t = useTranslator();
  const option = (value: ToolsMode, label: string) => (
    <button type="button" aria-pressed={mode === value} onClick={() => onMode(value)}
      style={{ height: 30, padding: '0 12px', borderRadius: 8, border: 'none', background: mode === value ? THEME.accent : 'transparent', color: mode === value ? '#fff' : THEME.dim, fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
      {label}
    </button>
  );
  return (
    <div role="group" style={{ display: 'inline-flex', padding: 3, borderRadius: 10, background: THEME.raised, border: `1px solid ${THEME.line}` }}>
      {option('basic', t('modeBasic'))}
      {option('advanced', t('modeAdvanced'))}
    </div>
  );
}

function SortMenu({ sort, setSort }: { sort: GamesSort; setSort(sort: GamesSort): void }) {
  const t = useTranslator();
  const current = SORT_OPTIONS.find((o) => o.id === sort) ?? SORT_OPTIONS[0];
  return (
    // Not modal: a modal menu hides the window from assistive technology while its
    // controls stay focusable; the menu still takes the focus and Escape closes it.
    <DropdownMenu.Root modal={false}>
      <DropdownMenu.Trigger asChild>
        <button type="button" style={{ ...squareButton, color: THEME.text, fontSize: 13, fontWeight: 600 }}>
          <Icon name="sort" size={18} style={{ color: THEME.faint }} />
          {t(current.label)}
          <Icon name="expand_more" size={18} style={{ color: THEME.faint }} />
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content align="end" sideOffset={6}
          style={{ minWidth: 180, padding: 5, borderRadius: 12, background: THEME.raised, border: `1px solid ${THEME.lineStrong}`, boxShadow: '0 14px 40px rgba(0,0,0,0.5)', zIndex: 30 }}>
          <DropdownMenu.RadioGroup value={sort} onValueChange={(value) => setSort(value as GamesSort)}>
            {SORT_OPTIONS.map((option) => (
              <DropdownMenu.RadioItem key={option.id} value={option.id} className="zl-menu-item"
                style={{ display: 'flex', alignItems: 'center', gap: 8, height: 34, padding: '0 10px', borderRadius: 8, color: THEME.text, fontSize: 13, cursor: 'pointer', outline: 'none' }}>
                <span style={{ width: 18, display: 'inline-flex' }}>
                  <DropdownMenu.ItemIndicator>
                    <Icon name="check" size={16} style={{ color: THEME.accent2 }} />
                  </DropdownMenu.ItemIndicator>
                </span>
                {t(option.label)}
              </DropdownMenu.RadioItem>
            ))}
          </DropdownMenu.RadioGroup>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}

/** The account's avatar (or its initials) and its name (the handle or e-mail without a display name). */
function AccountButton({ session, onPress }: { session: Session; onPress(): void }) {
  const url = session.avatarUrl || session.tiktokAvatarUrl || '';
  const [failed, setFailed] = useState<string | null>(null);
  const name = accountName(session);
  const initial = avatarInitials(name);
  return (
    <button type="button" onClick={onPress} data-frame="account" aria-label={name || undefined}
      style={{ ...squareButton, padding: '0 12px 0 4px', gap: 9, color: THEME.text, fontSize: 13, fontWeight: 700, borderRadius: 19, height: 38 }}>
      {url && failed !== url ? (
        <img src={url} alt="" width={28} height={28} onError={() => setFailed(url)} style={{ borderRadius: '50%', objectFit: 'cover' }} />
      ) : (
        <span data-avatar-letter aria-hidden="true" style={{ width: 28, height: 28, borderRadius: '50%', background: THEME.accent, color: '#fff', display: 'grid', placeItems: 'center', fontSize: 13, fontWeight: 800 }}>
          {initial}
        </span>
      )}
      <span data-testid="display-name" dir="auto" style={{ maxWidth: 160, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
        {name}
      </span>
    </button>
  );
}
