import { useTranslator } from '../../i18n/TranslatorContext';
import type { LanguageCode } from '../../i18n/languages';
import { LanguageMenu } from '../../components/LanguageMenu';
import { SettingRow, SettingsCard, ToggleRow } from './rows';
import { useSettingsEdit } from './sectionProps';

export interface GeneralSectionProps {
  language: LanguageCode;
  onLanguage(code: LanguageCode): void;
}

/** Start-up, the tray and the page's language. */
export function GeneralSection({ language, onLanguage }: GeneralSectionProps) {
  const { settings, setKey } = useSettingsEdit();
  const t = useTranslator();
  return (
    <SettingsCard>
      <ToggleRow label={t('obP2')} hint={t('gStartH')} checked={settings.autostart} onChange={(on) => setKey('autostart', on)} />
      <ToggleRow label={t('gMin')} checked={settings.minimized} onChange={(on) => setKey('minimized', on)} />
      <ToggleRow label={t('gTray')} checked={settings.tray} onChange={(on) => setKey('tray', on)} />
      <ToggleRow label={t('gClose')} checked={settings.closeTray} onChange={(on) => setKey('closeTray', on)} />
      <SettingRow label={t('gLang')}>
        <LanguageMenu label={t('gLang')} value={language} onChange={onLanguage} width={190} height={38} />
      </SettingRow>
    </SettingsCard>
  );
}
