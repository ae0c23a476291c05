import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import { readStored, writeStored } from '../../shared/storage';
import { formatBytes } from '../../shared/format';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { UpdateState } from '../logic/updateState';

export interface UpdateBannerProps {
  update: UpdateState;
  applyUpdate: (version: string) => Promise<boolean>;
}

/** The banner above every screen while an update is offered that the user has not put off. */
export function UpdateBanner({ update, applyUpdate }: UpdateBannerProps) {
  const t = useTranslator();
  // Read once, when the banner is created.
  const [dismissed, setDismissed] = useState(() => readStored(STORAGE_KEYS.updateDismissed));
  const info = update.info;
  if (update.status !== 'available' || !info || info.version === dismissed) return null;

  const notes = info.notes.trim();
  const later = () => {
    writeStored(STORAGE_KEYS.updateDismissed, info.version);
    setDismissed(info.version);
  };

  return (
    <section
      role="region"
      aria-label={t('uBannerTitle', { v: info.version })}
      style={{
        display: 'flex',
        gap: 14,
        alignItems: 'flex-start',
        padding: '14px 16px',
        borderRadius: THEME.radius,
        border: `1px solid ${THEME.accent}66`,
        background: `${THEME.accent}1A`,
        color: THEME.text,
      }}
    >
      <Icon name="system_update_alt" size={22} style={{ color: THEME.accent2, marginTop: 1 }} />
      <div style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', gap: 6 }}>
        <strong style={{ fontSize: 14 }}>{t('uBannerTitle', { v: info.version })}</strong>
        <span style={{ fontSize: 13, color: THEME.dim }}>
          {info.size > 0 ? t('uBannerSize', { s: formatBytes(info.size) }) : t('uBannerNoSize')}
        </span>
        {notes && (
          <div data-notes style={{ maxHeight: 132, overflowY: 'auto', whiteSpace: 'pre-line', fontSize: 13, lineHeight: 1.5, color: THEME.dim }}>
            {notes}
          </div>
        )}
      </div>
      <div style={{ display: 'flex', gap: 8, flex: 'none' }}>
        <button type="button" onClick={() => void applyUpdate(info.version)} style={bannerButton(true)}>
          {t('uBannerNow')}
        </button>
        <button type="button" onClick={later} style={bannerButton(false)}>
          {t('uBannerLater')}
        </button>
      </div>
    </section>
  );
}

const bannerButton = (primary: boolean) =>
  ({
    height: 32,
    padding: '0 14px',
    borderRadius: 9,
    border: primary ? 'none' : `1px solid ${THEME.lineStrong}`,
    background: primary ? THEME.accent : 'transparent',
    color: THEME.text,
    fontSize: 13,
    fontWeight: 700,
    cursor: 'pointer',
  }) as const;
