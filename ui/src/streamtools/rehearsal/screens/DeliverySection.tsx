// What would not have been delivered in the run, by rule, with how many more were found than
// the verdict lists. Nothing is drawn when every effect went out.
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { deliveryText, groupNumber, isolatedParams } from '../logic/codes';
import type { Verdict } from '../logic/shapes';
import { Coded, lineStyle, Section } from './bits';
import { InParts } from './InParts';
import { rowList } from './RuleRows';

export function DeliverySection({ verdict, locale }: { verdict: Verdict; locale: string }) {
  const t = useTranslator();
  const n = (value: number | undefined) => groupNumber(locale, value ?? 0);
  if ((verdict.deliveryProblems ?? []).length === 0) return null;
  return (
    <Section title={t('rhNotDelivered')} tone={THEME.warn} icon="warning" name="delivery">
      <InParts items={verdict.deliveryProblems ?? []} style={rowList} locale={locale} render={(problem, i) => (
        <li key={i} data-delivery-problem style={lineStyle}>
          <strong style={{ color: THEME.text }}>{problem.ruleName || problem.ruleId ? <OutsideName text={problem.ruleName || problem.ruleId || ''} /> : t('rhThisRun')}</strong>
          {' · '}
          <Coded line={deliveryText(t, { ...problem, detailParams: isolatedParams(problem.detailParams) }, locale)} />
        </li>
      )} />
      {(verdict.deliveryProblemCount ?? 0) > (verdict.deliveryProblems ?? []).length && (
        <p style={lineStyle}>{t('rhMoreFound', { n: n((verdict.deliveryProblemCount ?? 0) - (verdict.deliveryProblems ?? []).length) })}</p>
      )}
    </Section>
  );
}
