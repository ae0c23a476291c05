// One rule of the verdict: its name, "Off", whether it was probed, why, its effects, and the
// way into the rule editor while the rules are as the run found them.
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { EFFECT_TABLE } from '../../actions/logic/tables';
import { PlainButton } from '../../setup/screens/ScreenBits';
import type { EffectSlot } from '../../config';
import type { CodedLine } from '../logic/codes';
import { ruleLabel } from '../logic/verdict';
import { Chip, Coded, lineStyle } from './bits';

export interface RuleRowProps {
  ruleId?: string;
  ruleName?: string;
  off?: boolean;
  probed?: boolean;
  reason?: CodedLine;
  note?: string;
  effects?: string[];
  tone?: string;
  /** Opens the rule in the editor; absent when the button is not offered. */
  open?: (ruleId: string) => void;
}

export function RuleRow({ ruleId, ruleName, off, probed, reason, note, effects, tone, open }: RuleRowProps) {
  const t = useTranslator();
  return (
    <li data-rule-row={ruleId} style={{ display: 'flex', flexDirection: 'column', gap: 6, padding: '10px 12px', borderRadius: 10,
      background: THEME.surface, border: `1px solid ${tone ?? THEME.line}` }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 8, flexWrap: 'wrap' }}>
        <strong style={{ fontSize: 13, color: tone ?? THEME.text, minWidth: 0 }}><OutsideName text={ruleLabel({ ruleId, ruleName })} /></strong>
        {off && <Chip>{t('rhOff')}</Chip>}
        {probed && <span style={{ fontSize: 12, color: THEME.dim }}>{t('rhProbed')}</span>}
        {open && ruleId && (
          <span style={{ marginInlineStart: 'auto' }}>
            <PlainButton label={t('rhOpenRule')} icon="edit" onClick={() => open(ruleId)} />
          </span>
        )}
      </div>
      {reason && <p style={lineStyle}><Coded line={reason} /></p>}
      {note && <p style={lineStyle}>{note}</p>}
      {effects && effects.length > 0 && (
        <div style={{ display: 'flex', gap: 6, flexWrap: 'wrap' }}>
          {effects.map((slot) => (
            <Chip key={slot}>{Object.hasOwn(EFFECT_TABLE, slot) ? t(EFFECT_TABLE[slot as EffectSlot].label) : slot}</Chip>
          ))}
        </div>
      )}
    </li>
  );
}

export const rowList = { margin: 0, padding: 0, listStyle: 'none', display: 'flex', flexDirection: 'column', gap: 8 } as const;
