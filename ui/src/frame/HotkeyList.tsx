import type { Dispatch, SetStateAction } from 'react';
import { useTranslator } from '../i18n/TranslatorContext';
import { GhostButton } from '../components/GhostButton';
import { Icon } from '../components/Icon';
import { PrimaryButton } from '../components/PrimaryButton';
import { DEFAULT_HOTKEYS, HOTKEY_ACTIONS, formatAccelerator } from '../shared/hotkeys';
import type { Settings } from '../shared/settings';
import { FONT_MONO, THEME } from '../theme/theme';

export interface HotkeyListProps {
  settings: Settings;
  setSettings: Dispatch<SetStateAction<Settings>>;
}

/** The gift rail's step and bounds in percent, shown in the hotkey hints. */
const RAIL_HINT_VARS = { step: 10, min: 60, max: 250 };

/** The six hotkey actions with their combinations; each can be cleared, and all restored. */
export function HotkeyList({ settings, setSettings }: HotkeyListProps) {
  const t = useTranslator();
  const setAccelerator = (action: string, accelerator: string) =>
    setSettings((current) => ({ ...current, hotkeys: { ...current.hotkeys, [action]: accelerator } }));

  return (
    <>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <Icon name="keyboard" size={20} style={{ color: THEME.accent2 }} />
        <h2 style={{ margin: 0, fontSize: 16, fontWeight: 700 }}>{t('setHotkeys')}</h2>
      </div>
      <p style={{ margin: 0, fontSize: 13, lineHeight: 1.5, color: THEME.dim }}>{t('hkIntro')}</p>
      {HOTKEY_ACTIONS.map(({ action, label, hint }) => {
        const accelerator = settings.hotkeys[action] ?? '';
        return (
          <div
            key={action}
            className="zl-hover-row"
            data-action={action}
            style={{ display: 'flex', alignItems: 'center', gap: 14, padding: '8px 10px', borderRadius: 10 }}
          >
            <div style={{ flex: 1, minWidth: 0 }}>
              <div style={{ fontSize: 14, fontWeight: 600 }}>{t(label)}</div>
              <div style={{ fontSize: 12, color: THEME.faint }}>{t(hint, RAIL_HINT_VARS)}</div>
            </div>
            <span
              dir="ltr"
              style={{ fontFamily: FONT_MONO, fontSize: 13, minWidth: 172, textAlign: 'center', color: THEME.text }}
            >
              {accelerator ? formatAccelerator(accelerator) : t('hkNone')}
            </span>
            <div style={{ width: 120, flex: 'none' }}>
              <GhostButton label={t('hkClear')} icon="backspace" action={() => setAccelerator(action, '')} />
            </div>
          </div>
        );
      })}
      <div style={{ display: 'flex', alignItems: 'center', gap: 14, paddingTop: 6 }}>
        <div style={{ flex: 1 }}>
          <div style={{ fontSize: 14, fontWeight: 600 }}>{t('hkReset')}</div>
          <div style={{ fontSize: 12, color: THEME.faint }}>{t('hkResetH')}</div>
        </div>
        <PrimaryButton
          label={t('hkRestore')}
          full={false}
          action={() => setSettings((current) => ({ ...current, hotkeys: { ...DEFAULT_HOTKEYS } }))}
        />
      </div>
    </>
  );
}
