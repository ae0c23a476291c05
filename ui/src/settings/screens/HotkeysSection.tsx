import { useEffect, useState } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { useKeyActionsPart } from '../../keyactions';
import { usePart } from '../../shared/usePick';
import { DEFAULT_HOTKEYS, HOTKEY_ACTIONS, type Hotkeys } from '../../shared/hotkeys';
import { useSettings } from '../../shared/windowContext';
import { THEME } from '../../theme/theme';
import { HotkeyRow } from './HotkeyRow';
import { SettingRow, SettingsCard, SmallButton } from './rows';

/** The six global hotkeys; one row records at a time, and the registration waits while it does. */
export function HotkeysSection() {
  const { settings, setSettings } = useSettings();
  const hotkeys = settings.hotkeys;
  const setHotkeys = (change: (current: Hotkeys) => Hotkeys) => setSettings((current) => ({ ...current, hotkeys: change(current.hotkeys) }));
  const t = useTranslator();
  const failures = usePart('keyActions', (s) => s.failures);
  const { setRecording } = useKeyActionsPart().actions;
  const [recordingAction, setRecordingAction] = useState<string | null>(null);

  useEffect(() => setRecording(recordingAction !== null), [recordingAction, setRecording]);
  // Leaving the section ends any recording.
  useEffect(() => () => setRecording(false), [setRecording]);

  const store = (action: string, accelerator: string) => {
    setRecordingAction(null);
    setHotkeys((current) => ({ ...current, [action]: accelerator }));
  };

  return (
    <SettingsCard>
      <p style={{ margin: '12px 0 4px', fontSize: 13, lineHeight: 1.5, color: THEME.dim }}>{t('hkIntro')}</p>
      {HOTKEY_ACTIONS.map(({ action, label, hint }) => (
        <HotkeyRow
          key={action}
          action={action}
          label={label}
          hint={hint}
          accelerator={hotkeys[action] ?? ''}
          failure={failures[action]}
          recording={recordingAction === action}
          onRecorder={() => setRecordingAction((current) => (current === action ? null : action))}
          onCancel={() => setRecordingAction(null)}
          onStore={(accelerator) => store(action, accelerator)}
        />
      ))}
      <SettingRow label={t('hkReset')} hint={t('hkResetH')}>
        <SmallButton
          label={t('hkRestore')}
          icon="restart_alt"
          action={() => {
            setRecordingAction(null);
            setHotkeys(() => ({ ...DEFAULT_HOTKEYS }));
          }}
        />
      </SettingRow>
    </SettingsCard>
  );
}
