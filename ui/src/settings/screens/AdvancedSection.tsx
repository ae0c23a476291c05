import { useState } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { useGamesServices } from '../../games';
import { useRepairActions } from '../../repair';
import { usePart } from '../../shared/usePick';
import { useAppVersion } from '../../update';
import { bridgeLine, registryAge } from '../logic/statusLines';
import { SettingRow, SettingsCard, SmallButton, StatusText } from './rows';

export interface AdvancedSectionProps {
  /** The current time in ms since the epoch (the registry's age). */
  now?: () => number;
}

/** Repair, the launcher's version, the bridge and the game registry's freshness. */
export function AdvancedSection({ now = Date.now }: AdvancedSectionProps) {
  const appVersion = useAppVersion();
  const live = usePart('live', (s) => s.live);
  const gameCount = usePart('games', (s) => s.games.length);
  const catalogueSyncedAt = usePart('games', (s) => s.catalogueSyncedAt);
  const { refreshCatalogue } = useGamesServices().gamesApi;
  const { startRepair } = useRepairActions();
  const t = useTranslator();
  const [refreshing, setRefreshing] = useState(false);
  const bridge = bridgeLine(live);
  const age = registryAge(catalogueSyncedAt, now());

  const refresh = async () => {
    setRefreshing(true);
    try {
      await refreshCatalogue();
    } catch {
      // A failed fetch keeps the last sync time; the line says so.
    } finally {
      setRefreshing(false);
    }
  };

  return (
    <SettingsCard>
      <SettingRow label={t('aRepair')} hint={t('aRepairH')}>
        <SmallButton label={t('liveRepair')} icon="build" action={startRepair} />
      </SettingRow>
      <SettingRow label={t('cLauncher')}>
        <span dir="ltr" style={{ fontSize: 13, fontWeight: 600 }}>{appVersion || '—'}</span>
      </SettingRow>
      <SettingRow label={t('evBridge')}>
        <StatusText tone={bridge.tone}>{t(bridge.key)}</StatusText>
      </SettingRow>
      <SettingRow label={t('cRegistry')}>
        <span data-settings="registry-line" style={{ fontSize: 13, fontWeight: 600 }}>
          {`${gameCount}${t('countGames')} — ${age.synced ? t('regSynced', { s: age.seconds }) : t('regNever')}`}
        </span>
        <SmallButton label={t('regRefresh')} icon="refresh" spinning={refreshing} disabled={refreshing} action={() => void refresh()} />
      </SettingRow>
    </SettingsCard>
  );
}
