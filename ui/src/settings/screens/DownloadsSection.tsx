import { useTranslator } from '../../i18n/TranslatorContext';
import { CONCURRENT_CHOICES, LIMIT_CHOICES } from '../logic/sections';
import { useGamesServices } from '../../games';
import { usePart } from '../../shared/usePick';
import { LibraryFolderRow } from './LibraryFolderRow';
import { Menu, SettingRow, SettingsCard, ToggleRow } from './rows';
import { useSettingsEdit } from './sectionProps';

/** Game updates, the two download menus and the install folder. */
export function DownloadsSection() {
  const { settings, setKey } = useSettingsEdit();
  const libraryPath = usePart('games', (s) => s.libraryPath);
  const { gamesApi } = useGamesServices();
  const t = useTranslator();
  return (
    <SettingsCard>
      <ToggleRow label={t('obP1')} hint={t('dAutoGameH')} checked={settings.autoGame} onChange={(on) => setKey('autoGame', on)} />
      <SettingRow label={t('dConcurrent')}>
        <Menu label={t('dConcurrent')} value={settings.concurrent} options={CONCURRENT_CHOICES.map((value) => ({ value, label: value }))}
          onChange={(value) => setKey('concurrent', value)} />
      </SettingRow>
      <SettingRow label={t('dLimit')}>
        <Menu label={t('dLimit')} value={settings.limit}
          options={LIMIT_CHOICES.map((value) => ({ value, label: value === 'Unlimited' ? t('dUnlimited') : value }))}
          onChange={(value) => setKey('limit', value)} />
      </SettingRow>
      <SettingRow label={t('stLibrary')} hint={t('stLibraryH')} below={<div style={{ paddingTop: 8 }}><LibraryFolderRow libraryPath={libraryPath} chooseLibrary={gamesApi.chooseLibrary} chooseFolder={gamesApi.chooseFolder} /></div>} />
    </SettingsCard>
  );
}
