// An English and an Arabic line of a template.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { BilingualText } from '../../config';
import { TextField } from './controls';

export function BilingualLines({ title, value, onChange }: { title: string; value: BilingualText; onChange(value: BilingualText): void }) {
  const t = useTranslator();
  return (
    <fieldset style={{ border: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 8 }}>
      <legend style={{ fontSize: 12, fontWeight: 700, color: THEME.text, marginBottom: 4 }}>{title}</legend>
      <TextField label={t('acEnglishLine')} value={value.en} dir="ltr" onChange={(en) => onChange({ ...value, en })} />
      <TextField label={t('acArabicLine')} value={value.ar} dir="rtl" onChange={(ar) => onChange({ ...value, ar })} />
    </fieldset>
  );
}
