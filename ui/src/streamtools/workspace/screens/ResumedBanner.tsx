// The banner that says the counters came back from the stream the bridge picked up again.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { formatCount } from '../../../i18n/formatCount';
import { THEME } from '../../../theme/theme';
import { Icon } from '../../../components/Icon';
import '../../screenKit/screenTexts';

export function ResumedBanner({ coins, gifts, onDismiss }: { coins: number; gifts: number; onDismiss(): void }) {
  const t = useTranslator();
  return (
    <section data-resumed-banner aria-label={t('wsResumedTitle')}
      style={{ display: 'flex', gap: 14, alignItems: 'flex-start', margin: '0 0 14px', padding: '14px 16px', borderRadius: 14, background: 'rgba(91,127,224,0.12)', border: `1px solid ${THEME.accent}55` }}>
      <Icon name="history" size={22} style={{ color: THEME.accent2, marginTop: 2 }} />
      <div style={{ flex: 1, minWidth: 0 }}>
        <h2 style={{ margin: '0 0 4px', fontSize: 15, color: THEME.text }}>{t('wsResumedTitle')}</h2>
        <p style={{ margin: 0, fontSize: 13, lineHeight: 1.5, color: THEME.dim }}>
          {t('wsResumedBody', { coins: formatCount(coins), gifts: formatCount(gifts) })}
        </p>
      </div>
      <button type="button" onClick={onDismiss}
        style={{ flex: 'none', height: 34, padding: '0 14px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 13, fontWeight: 700, cursor: 'pointer' }}>
        {t('wsGotIt')}
      </button>
    </section>
  );
}
