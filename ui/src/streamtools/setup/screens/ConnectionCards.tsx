// The connection screen's smaller parts: a setting with its switch, the overlay's content
// language with the per-stream reset, and the note on sound.
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { useToolScreen } from '../../screenKit/useToolScreen';
import { buttonStyle, Card, Switch, textStyle, titleStyle } from './ScreenBits';

export function SettingRow({ title, text, on, onChange }: { title: string; text: string; on: boolean; onChange(on: boolean): void }) {
  return (
    <div style={{ display: 'flex', gap: 10, alignItems: 'center', justifyContent: 'space-between' }}>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
        <h3 style={titleStyle}>{title}</h3>
        <p style={textStyle}>{text}</p>
      </div>
      <Switch on={on} label={title} onChange={onChange} />
    </div>
  );
}

export function ContentLanguageCard() {
  const { config, editConfig } = useToolScreen('config', 'editConfig');
  const t = useTranslator();
  return (
    <Card label={t('cnLang')}>
      <h3 style={titleStyle}>{t('cnLang')}</h3>
      <p style={textStyle}>{t('cnLangText')}</p>
      <div role="radiogroup" aria-label={t('cnLang')} style={{ display: 'flex', gap: 8 }}>
        {(['en', 'ar'] as const).map((lang) => (
          <button key={lang} type="button" role="radio" aria-checked={config.lang === lang} onClick={() => editConfig({ ...config, lang })}
            style={{ ...buttonStyle, borderColor: config.lang === lang ? THEME.accent : THEME.lineStrong }}>
            {lang === 'en' ? t('cnEnglish') : t('cnArabic')}
          </button>
        ))}
      </div>
      <SettingRow title={t('cnReset')} text={t('cnResetText')} on={config.resetOnGoLive} onChange={(on) => editConfig({ ...config, resetOnGoLive: on })} />
    </Card>
  );
}

export function SoundNoteCard() {
  const t = useTranslator();
  return (
    <Card label={t('cnNoteTitle')}>
      <h3 style={{ ...titleStyle, display: 'flex', alignItems: 'center', gap: 8 }}>
        <Icon name="volume_off" size={18} style={{ color: THEME.warn }} />
        {t('cnNoteTitle')}
      </h3>
      <p style={textStyle}>{t('cnNoteText')}</p>
    </Card>
  );
}
