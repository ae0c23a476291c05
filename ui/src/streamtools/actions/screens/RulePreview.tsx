// "What your room sees": the rule's words as the overlay draws them, scaled to a 300-wide box.
import { IsolatedText } from '../../../components/IsolatedText';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated, withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { ActionRule, EffectSlot } from '../../config';
import { effectLabel, ruleMeta, samplify, templateIn, triggerSummary, type ContentLanguage } from '../logic/summaries';
import { EFFECT_TABLE } from '../logic/tables';
import { Chip, hintStyle } from './controls';

const FURTHER: readonly EffectSlot[] = ['effect', 'sound', 'video', 'image', 'tts', 'keys', 'counter', 'webhook', 'countdown'];
const VALID_COLOUR = /^#[0-9a-fA-F]{6}$/;

export function RulePreview({ rule, lang }: { rule: ActionRule; lang: ContentLanguage }) {
  const t = useTranslator();
  const text = rule.effects.text;
  const further = FURTHER.filter((slot) => rule.effects[slot]);
  const meta = ruleMeta(t, rule, lang, isolated);
  return (
    <section aria-label={t('acPreview')} style={{ display: 'flex', flexDirection: 'column', gap: 8, padding: 14, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}` }}>
      <h3 style={{ margin: 0, fontSize: 14, color: THEME.text }}>{t('acPreview')}</h3>
      <p style={hintStyle}>{t('acPreviewHint')}</p>
      <div style={{ display: 'flex', gap: 16, flexWrap: 'wrap', alignItems: 'flex-start' }}>
        <div data-preview-box style={{ width: 300, aspectRatio: '9 / 16', maxHeight: 300, borderRadius: 10, background: '#000', display: 'flex', alignItems: 'center', justifyContent: 'center', padding: 8, boxSizing: 'border-box', overflow: 'hidden' }}>
          {text ? (
            <span data-preview-text style={{ color: VALID_COLOUR.test(text.color) ? text.color : '#ffffff', fontSize: Math.max(9, (text.fontSize * 300) / 1080), fontWeight: 800, textAlign: 'center' }}>
              {withoutBidiControls(samplify(templateIn(text.template, lang)))}
            </span>
          ) : (
            <span style={{ color: THEME.dim, fontSize: 12 }}>{t('acNoWords')}</span>
          )}
        </div>
        <div style={{ flex: 1, minWidth: 200, display: 'flex', flexDirection: 'column', gap: 6, fontSize: 13, color: THEME.text }}>
          <span><IsolatedText text={t('acWhenTrigger', { trigger: triggerSummary(t, rule.trigger, isolated) })} /></span>
          {text && <span>{t('acWordsStay', { s: (text.durationMs / 1000).toFixed(1) })}</span>}
          {further.length > 0 && (
            <>
              <span style={{ color: THEME.dim }}>{t('acAlsoHappens')}</span>
              <div style={{ display: 'flex', flexWrap: 'wrap', gap: 6 }}>
                {further.map((slot) => (
                  <Chip key={slot} icon={EFFECT_TABLE[slot].icon}>
                    {effectLabel(t, slot)}
                  </Chip>
                ))}
              </div>
            </>
          )}
          <span style={{ color: THEME.dim }}>{meta ? <IsolatedText text={meta} /> : t('acEveryTime')}</span>
        </div>
      </div>
    </section>
  );
}
