// The verdict's rules by outcome: those that could not fire (and those whose cause is not
// established), those the room never came near, and those that fired on the room's own events.
// A rule opens in the editor only while the rules are those the run rehearsed.
import { useMemo } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { codedText, groupNumber, isolatedParams, NEVER_FIRED_TEXTS } from '../logic/codes';
import type { NeverFiredRow, Verdict } from '../logic/shapes';
import { verdictGroups, yardstickParts } from '../logic/verdict';
import { lineStyle, Section, subTitle } from './bits';
import { InParts } from './InParts';
import { RuleRow, rowList } from './RuleRows';

export function RuleOutcomes({ verdict, locale, open }: { verdict: Verdict; locale: string; open: ((id: string) => void) | undefined }) {
  const t = useTranslator();
  const n = (value: number | undefined) => groupNumber(locale, value ?? 0);
  const groups = useMemo(() => verdictGroups(verdict), [verdict]);
  const neverFiredRow = (row: NeverFiredRow, tone?: string) => (
    <RuleRow key={row.ruleId} ruleId={row.ruleId} ruleName={row.ruleName} off={row.reason === 'disabled'} probed={row.probed} tone={tone}
      reason={codedText(t, NEVER_FIRED_TEXTS, row.detailCode, isolatedParams(row.detailParams), row.detail, locale)} open={open} />
  );
  return (
    <>
      <Section title={t('rhCouldNotFire')} tone={THEME.bad} icon="error" name="broken">
        {groups.broken.length === 0 ? <p style={lineStyle}>{t('rhNothingBroken')}</p>
          : <InParts items={groups.broken} style={rowList} locale={locale} render={(row) => neverFiredRow(row, THEME.bad)} />}
        {groups.notEstablished.length > 0 && (
          <>
            <h4 style={subTitle}>{t('rhNotEstablished')}</h4>
            <InParts items={groups.notEstablished} style={rowList} locale={locale} render={(row) => neverFiredRow(row)} />
          </>
        )}
      </Section>
      {groups.unreached.length > 0 && (
        <Section title={t('rhNeverNear')} tone={THEME.warn} icon="schedule" name="unreached">
          <p style={lineStyle}>{t('rhYardstick')} {yardstickParts(t, verdict, locale).join(', ')}</p>
          <InParts items={groups.unreached} style={rowList} locale={locale} render={(row) => (
            <RuleRow key={row.ruleId} ruleId={row.ruleId} ruleName={row.ruleName} effects={row.effects} note={t('rhOnlyProbe')} open={open} />
          )} />
        </Section>
      )}
      {groups.firedInRoom.length > 0 && (
        <Section title={t('rhFiredReal')} tone={THEME.good} icon="check_circle" name="fired">
          <InParts items={groups.firedInRoom} style={rowList} locale={locale} render={(row) => (
            <RuleRow key={row.ruleId} ruleId={row.ruleId} ruleName={row.ruleName} effects={row.effects} open={open}
              note={(row.roomFireCount ?? 0) === 1 ? t('rhFiredOnce') : t('rhFiredTimes', { n: n(row.roomFireCount) })} />
          )} />
        </Section>
      )}
    </>
  );
}
