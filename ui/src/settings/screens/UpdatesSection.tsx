import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useFlash } from '../../shared/windowContext';
import { launcherUpdate, shownUpdateFailure, useAppVersion, useUpdateState } from '../../update';
import { updateControl } from '../logic/statusLines';
import { SettingRow, SettingsCard, SmallButton, ToggleRow } from './rows';
import { useSettingsEdit } from './sectionProps';

/** Checks the feed; answers the offer or null, and fails when the check fails. */
const checkUpdate = () => launcherUpdate.checkUpdate({});
const restartIntoUpdate = () => launcherUpdate.restartIntoUpdate();

/** The three update choices, the version, the channel and the update control. */
export function UpdatesSection() {
  const { settings, setKey } = useSettingsEdit();
  const { update } = useUpdateState();
  const appVersion = useAppVersion();
  const flash = useFlash();
  const t = useTranslator();
  const [checking, setChecking] = useState(false);
  const control = updateControl(update, checking);

  const check = async () => {
    setChecking(true);
    try {
      const offer = await checkUpdate();
      if (offer) flash(t('uFound', { v: offer.version }), 'system_update_alt', THEME.accent);
      else flash(t('uUpToDate'), 'check_circle', THEME.good);
    } catch {
      flash(t('uCheckFail'), 'error', THEME.bad);
    } finally {
      setChecking(false);
    }
  };

  return (
    <SettingsCard>
      <ToggleRow label={t('uAuto')} hint={t('uAutoH')} checked={settings.autoLauncher} onChange={(on) => setKey('autoLauncher', on)} />
      <ToggleRow label={t('uOnClose')} hint={t('uOnCloseH')} checked={settings.installOnClose} onChange={(on) => setKey('installOnClose', on)} />
      <ToggleRow label={t('uNotify')} hint={t('uNotifyH')} checked={settings.notifyRestart} onChange={(on) => setKey('notifyRestart', on)} />
      <SettingRow label={t('uCurrent')}>
        <span dir="ltr" style={{ fontSize: 13, fontWeight: 600 }}>{appVersion || '—'}</span>
      </SettingRow>
      <SettingRow label={t('uChannel')}>
        <span style={{ fontSize: 13, fontWeight: 600 }}>{t('uChannelV')}</span>
      </SettingRow>
      <SettingRow label={t('uCheck')}>
        <span data-settings="update-control" style={{ display: 'inline-flex', alignItems: 'center', gap: 12 }}>
          {control.kind === 'restart' ? (
            <SmallButton label={t('uRestart')} icon="restart_alt" tone="accent" action={() => void restartIntoUpdate()} />
          ) : control.kind === 'downloading' ? (
            <span role="status" style={{ display: 'inline-flex', alignItems: 'center', gap: 6, fontSize: 13, fontWeight: 600, color: THEME.accent2 }}>
              <Icon name="downloading" size={16} />
              {t('uDownloading', { pct: control.pct })}
            </span>
          ) : (
            <>
              {control.result && 'upToDate' in control.result && (
                <span style={{ fontSize: 13, color: THEME.dim }}>{t('uUpToDate')}</span>
              )}
              {control.result && 'failed' in control.result && <UpdateFailure error={control.result.failed} />}
              <SmallButton label={t('uCheck')} icon="refresh" spinning={control.checking} disabled={control.checking} action={() => void check()} />
            </>
          )}
        </span>
      </SettingRow>
    </SettingsCard>
  );
}

/** The last check's or download's failure in red; a refused update in the language in use, the native text as tooltip. */
function UpdateFailure({ error }: { error: string | null }) {
  const t = useTranslator();
  const failure = shownUpdateFailure(error, t('uNotVerified'));
  return (
    <span data-update-failure title={failure.tooltip} style={{ fontSize: 13, color: THEME.bad }}>
      {failure.text ?? t('uCheckFail')}
    </span>
  );
}
