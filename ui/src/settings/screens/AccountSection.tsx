import type { ReactNode } from 'react';
import type { Session } from '../../account';
import { useTranslator } from '../../i18n/TranslatorContext';
import { SettingRow, SettingsCard, SmallButton } from './rows';

export interface AccountSectionProps {
  session: Session;
  /** The TikTok account's link control. */
  tiktokLink: ReactNode;
  onSignOut(): void;
}

/** The signed-in account: phone or e-mail, the name, the TikTok link and sign-out. */
export function AccountSection({ session, tiktokLink, onSignOut }: AccountSectionProps) {
  const t = useTranslator();
  const byPhone = session.method === 'phone';
  return (
    <>
      <SettingsCard>
        <SettingRow label={byPhone ? t('phoneLabel') : t('emailLabel')}>
          <bdi dir="ltr" style={{ fontSize: 13, fontWeight: 600 }}>{(byPhone ? session.phone : session.email) ?? '—'}</bdi>
        </SettingRow>
        <SettingRow label={t('nameLabel')}>
          <bdi style={{ fontSize: 13, fontWeight: 600 }}>{session.displayName}</bdi>
        </SettingRow>
        <SettingRow label={t('ttLabel')} hint={t('ttLabelH')} below={<div style={{ paddingTop: 10 }}>{tiktokLink}</div>} />
      </SettingsCard>
      <div>
        <SmallButton label={t('signOut')} icon="logout" tone="danger" action={onSignOut} />
      </div>
    </>
  );
}
