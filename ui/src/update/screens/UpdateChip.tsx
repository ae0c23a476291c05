import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { UpdateInfo } from '../logic/updateClient';
import type { UpdateState } from '../logic/updateState';

export interface UpdateChipProps {
  update: UpdateState;
  appVersion: string;
  checkUpdate: (options: { download?: boolean; auto?: boolean }) => Promise<UpdateInfo | null>;
  applyUpdate: (version: string) => Promise<boolean>;
  restartIntoUpdate: () => Promise<void>;
  flash: (msg: string, icon?: string, color?: string) => void;
}

const chipStyle = {
  height: 26,
  padding: '0 11px',
  borderRadius: 13,
  border: `1px solid ${THEME.lineStrong}`,
  background: THEME.raised,
  color: THEME.text,
  fontSize: 12,
  fontWeight: 600,
  display: 'inline-flex',
  alignItems: 'center',
  gap: 6,
  whiteSpace: 'nowrap',
} as const;

/** The title bar's update control: restart, download progress, the offered update, or a check. */
export function UpdateChip({ update, appVersion, checkUpdate, applyUpdate, restartIntoUpdate, flash }: UpdateChipProps) {
  const t = useTranslator();
  const [checking, setChecking] = useState(false);

  if (update.status === 'ready') {
    return (
      <button type="button" onClick={() => void restartIntoUpdate()} style={{ ...chipStyle, background: THEME.good, color: '#06130C', border: 'none', cursor: 'pointer' }}>
        <Icon name="restart_alt" size={15} />
        {t('uRestart')}
      </button>
    );
  }
  if (update.status === 'downloading') {
    return (
      <span role="status" style={{ ...chipStyle, color: THEME.accent2 }}>
        <Icon name="downloading" size={15} />
        {t('uDownloading', { pct: Math.round(update.pct) })}
      </span>
    );
  }
  if (update.status === 'available' && update.info) {
    const version = update.info.version;
    return (
      <button type="button" onClick={() => void applyUpdate(version)} style={{ ...chipStyle, background: THEME.accent, border: 'none', cursor: 'pointer' }}>
        <Icon name="system_update_alt" size={15} />
        {t('update')} {version}
      </button>
    );
  }

  const disabled = checking || update.status === 'checking';
  const press = async () => {
    setChecking(true);
    try {
      const info = await checkUpdate({});
      if (info) flash(t('uFound', { v: info.version }), 'system_update_alt', THEME.accent);
      else flash(t('uUpToDate'));
    } catch {
      flash(t('uCheckFail'), 'error', THEME.bad);
    } finally {
      setChecking(false);
    }
  };
  return (
    <button type="button" disabled={disabled} onClick={() => void press()} style={{ ...chipStyle, cursor: disabled ? 'default' : 'pointer', opacity: disabled ? 0.6 : 1 }}>
      <Icon name="refresh" size={15} style={disabled ? { animation: 'zl-spin 900ms linear infinite' } : undefined} />
      {appVersion ? `v${appVersion}` : t('uCheck')}
      {update.status === 'none' && <span style={{ color: THEME.dim }}>· {t('uUpToDate')}</span>}
    </button>
  );
}
