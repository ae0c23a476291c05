import { useTranslator } from '../../i18n/TranslatorContext';
import type { TextKey } from '../../i18n/translator';
import { SettingsCard, ToggleRow } from './rows';
import { useSettingsEdit } from './sectionProps';

type NotificationKey = 'nGameUpd' | 'nLauncher' | 'nNewGame' | 'nAnnounce' | 'notifyRestart';

const NOTIFICATION_TOGGLES: readonly { key: NotificationKey; label: TextKey }[] = [
  { key: 'nGameUpd', label: 'nGameUpd' },
  { key: 'nLauncher', label: 'nLauncher' },
  { key: 'nNewGame', label: 'nNewGame' },
  { key: 'nAnnounce', label: 'nAnnounce' },
  { key: 'notifyRestart', label: 'uNotify' },
];

/** Which notifications the centre raises. */
export function NotificationsSection() {
  const { settings, setKey } = useSettingsEdit();
  const t = useTranslator();
  return (
    <SettingsCard>
      {NOTIFICATION_TOGGLES.map(({ key, label }) => (
        <ToggleRow key={key} label={t(label)} checked={settings[key]} onChange={(on) => setKey(key, on)} />
      ))}
    </SettingsCard>
  );
}
