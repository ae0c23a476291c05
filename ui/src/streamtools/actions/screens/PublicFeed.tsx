// The public event feed: a read-only feed of the room for other programs, behind a key.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { newPublicFeedKey, type OverlayConfig } from '../../config';
import { publicFeedAddress } from '../logic/ruleParts';
import { Button, hintStyle, Switch, TextField } from './controls';

type PublicApi = OverlayConfig['publicApi'];

export function PublicFeed({ value, sceneUrl, onChange }: { value: PublicApi; sceneUrl: string; onChange(value: PublicApi): void }) {
  const t = useTranslator();
  return (
    <section data-public-feed aria-label={t('acFeedTitle')} style={{ display: 'flex', flexDirection: 'column', gap: 10, padding: 14, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}` }}>
      <h3 style={{ margin: 0, fontSize: 14, color: THEME.text }}>{t('acFeedTitle')}</h3>
      <p style={hintStyle}>{t('acFeedHint')}</p>
      <Switch label={t('acFeedOn')} visibleLabel={t('acFeedOn')} checked={value.enabled}
        onChange={(enabled) => onChange({ enabled, key: enabled && value.key === '' ? newPublicFeedKey() : value.key })} />
      {value.enabled && (
        <>
          <div style={{ display: 'flex', alignItems: 'flex-end', gap: 8 }}>
            <div style={{ flex: 1 }}>
              <TextField label={t('acFeedKey')} value={value.key} onChange={(key) => onChange({ ...value, key })} />
            </div>
            <Button icon="refresh" onClick={() => onChange({ ...value, key: newPublicFeedKey() })}>
              {t('acNewKey')}
            </Button>
          </div>
          <TextField label={t('acFeedAddress')} value={publicFeedAddress(sceneUrl, value.key)} readOnly onChange={() => undefined} />
          <p style={{ ...hintStyle, color: THEME.warn }}>{t('acFeedWarning')}</p>
        </>
      )}
    </section>
  );
}
