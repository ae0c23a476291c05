import type { Session } from '../../account';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { maskPhone } from '../logic/account';
import type { CreatorStatus } from '../logic/creatorApi';
import { Banner, Card, ForeignText, SectionHead } from './pieces';

export interface AccountPaneProps {
  session: Session;
  status: CreatorStatus;
}

/** Who this dashboard belongs to, with the phone masked, and the key's state. */
export function AccountPane({ session, status }: AccountPaneProps) {
  const t = useTranslator();
  const name = session.displayName.trim() !== '' ? session.displayName.trim() : t('crYou');
  const rows = [
    { label: t('crSignedInAs'), value: name, foreign: session.displayName.trim() !== '' },
    { label: t('crPhone'), value: maskPhone(session.phone), foreign: false },
    ...(session.tiktokUsername ? [{ label: t('crTikTok'), value: `@${session.tiktokUsername}`, foreign: true }] : []),
  ];
  return (
    <Card label={t('crAccountTitle')}>
      <SectionHead title={t('crAccountTitle')} hint={t('crAccountHint')} />
      <dl style={{ margin: 0, display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(200px, 1fr))', gap: 12 }}>
        {rows.map((row) => (
          <div key={row.label} style={{ padding: '12px 14px', borderRadius: 12, background: THEME.raised }}>
            <dt style={{ fontSize: 11.5, color: THEME.faint, fontWeight: 600, textTransform: 'uppercase', letterSpacing: 0.4 }}>{row.label}</dt>
            <dd style={{ margin: '5px 0 0', fontSize: 15, fontWeight: 700 }} dir={row.foreign ? 'auto' : 'ltr'}>
              {row.foreign ? <ForeignText>{row.value}</ForeignText> : row.value}
            </dd>
          </div>
        ))}
      </dl>
      {!status.has_key && (
        <Banner tone="warn">{status.key_error ? <ForeignText>{status.key_error}</ForeignText> : t('crNoKey')}</Banner>
      )}
      <span style={{ fontSize: 12.5, color: THEME.faint, lineHeight: 1.5 }}>{t('crTokenSafety')}</span>
    </Card>
  );
}
