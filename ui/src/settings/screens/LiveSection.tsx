import { EventChips } from '../../components/EventChips';
import { useTranslator } from '../../i18n/TranslatorContext';
import { isRoomConnected, useLiveActions } from '../../live';
import { usePick } from '../../shared/usePick';
import { useFlash } from '../../shared/windowContext';
import { THEME } from '../../theme/theme';
import { serviceStatusLine, tiktokLine } from '../logic/statusLines';
import { SettingRow, SettingsCard, SmallButton, StatusText, ToggleRow } from './rows';
import { useSettingsEdit } from './sectionProps';

export interface LiveSectionProps {
  /** The current time in ms since the epoch (the quiet room). */
  now?: () => number;
}

/** The bridge's start, the services' state, the TikTok room, the restart and the supported events. */
export function LiveSection({ now = Date.now }: LiveSectionProps) {
  const { settings, setKey } = useSettingsEdit();
  const { live, liveStatus } = usePick('live', 'live', 'liveStatus');
  const { restartLive } = useLiveActions();
  const flash = useFlash();
  const t = useTranslator();
  const service = serviceStatusLine(live);
  const room = tiktokLine(liveStatus, now());

  const restart = async () => {
    flash(t('liveRestarting'), 'restart_alt', THEME.accent);
    const { status, reason } = await restartLive();
    if (isRoomConnected(status)) flash(t('liveRestarted'), 'restart_alt', THEME.good);
    else flash(reason === 'need_tiktok' ? t('liveNeedTikTok') : t('liveReconnectFailed'), 'error', THEME.bad);
  };

  return (
    <>
      <SettingsCard>
        <ToggleRow label={t('lAuto')} hint={t('lAutoH')} checked={settings.autoBridge} onChange={(on) => setKey('autoBridge', on)} />
        <SettingRow label={t('lStatus')}>
          <StatusText tone={service.tone}>{t(service.key)}</StatusText>
        </SettingRow>
        <SettingRow label={t('lTikTok')}>
          <span data-settings="tiktok-line">
            {room.kind === 'checking' ? (
              <StatusText>{t('lTikTokUnknown')}</StatusText>
            ) : room.kind === 'notConnected' ? (
              <StatusText tone={room.tone}>{t('liveNotConnected')}</StatusText>
            ) : (
              <StatusText tone={room.tone}>
                {t('lTikTokOn')} <bdi dir="ltr">@{room.room}</bdi>
                {' - '}
                {room.kind === 'quiet' ? `${t('liveNoEventsFor')} ${room.minutes}m` : t('liveReceiving')}
              </StatusText>
            )}
          </span>
        </SettingRow>
        <SettingRow label={t('lRestart')}>
          <SmallButton label={t('lRestart')} icon="restart_alt" action={() => void restart()} />
        </SettingRow>
      </SettingsCard>
      <SettingsCard title={t('supported')}>
        <div style={{ padding: '4px 0 16px' }}>
          <EventChips />
        </div>
      </SettingsCard>
    </>
  );
}
