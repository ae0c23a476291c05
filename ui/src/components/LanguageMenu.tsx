import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { LANGUAGES, type LanguageCode } from '../i18n/languages';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

export interface LanguageMenuProps {
  /** The control's accessible name; the chosen language follows it. */
  label: string;
  value: LanguageCode;
  onChange(code: LanguageCode): void;
  width?: number;
  height?: number;
}

/**
 * The page's languages in a themed pop-up menu: arrow keys move, Enter or Space chooses,
 * Escape closes and gives the focus back to the button. Each language names itself.
 */
export function LanguageMenu({ label, value, onChange, width, height = 34 }: LanguageMenuProps) {
  const current = LANGUAGES.find((language) => language.code === value) ?? LANGUAGES[0];
  return (
    // Not modal: a modal menu hides the window from assistive technology while its
    // controls stay focusable; the menu still takes the focus and Escape closes it.
    <DropdownMenu.Root modal={false}>
      <DropdownMenu.Trigger asChild>
        <button type="button" aria-label={`${label}: ${current.label}`} data-language-menu
          style={{
            display: 'inline-flex', alignItems: 'center', justifyContent: 'space-between', gap: 8, width, height,
            padding: '0 8px 0 12px', boxSizing: 'border-box', borderRadius: 10, border: `1px solid ${THEME.lineStrong}`,
            background: THEME.raised, color: THEME.text, fontSize: 13, fontWeight: 600, cursor: 'pointer',
          }}>
          <span lang={current.code} dir={current.dir}>{current.label}</span>
          <Icon name="expand_more" size={18} style={{ color: THEME.faint }} />
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content align="end" sideOffset={6} aria-label={label}
          style={{
            minWidth: Math.max(width ?? 0, 170), padding: 5, borderRadius: 12, background: THEME.raised,
            border: `1px solid ${THEME.lineStrong}`, boxShadow: '0 14px 40px rgba(0,0,0,0.5)', color: THEME.text, zIndex: 80,
          }}>
          <DropdownMenu.RadioGroup value={current.code}
            onValueChange={(code) => {
              const chosen = LANGUAGES.find((language) => language.code === code);
              if (chosen) onChange(chosen.code);
            }}>
            {LANGUAGES.map((language) => (
              <DropdownMenu.RadioItem key={language.code} value={language.code} className="zl-menu-item" lang={language.code}
                style={{ display: 'flex', alignItems: 'center', gap: 8, height: 34, padding: '0 10px', borderRadius: 8, fontSize: 13, cursor: 'pointer', outline: 'none' }}>
                <span style={{ width: 18, display: 'inline-flex' }}>
                  <DropdownMenu.ItemIndicator>
                    <Icon name="check" size={16} style={{ color: THEME.accent2 }} />
                  </DropdownMenu.ItemIndicator>
                </span>
                <span dir={language.dir}>{language.label}</span>
              </DropdownMenu.RadioItem>
            ))}
          </DropdownMenu.RadioGroup>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
