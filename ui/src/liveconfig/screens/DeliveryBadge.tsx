import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { deliveredAmount, type EffectAmounts } from '../logic/deliveredAmount';
import { effectSide, isSetEffect } from '../logic/effects';
import { groupedNumber, unitLabel } from '../logic/effectText';
import { sideColour } from './look';
import '../editorTexts';

export interface DeliveryBadgeProps extends EffectAmounts {
  gameId: string;
  label(effect: string): string;
}

/** What the setting does in the game: "RESET", the signed amount with its unit, or the effect's label. */
export function DeliveryBadge({ gameId, label, ...setting }: DeliveryBadgeProps) {
  const t = useTranslator();
  const { effect } = setting;
  const side = effectSide(effect);
  const delivered = deliveredAmount(gameId, setting);
  let body;
  if (effect === 'reset') body = t('lvResetChoice');
  else if (delivered && delivered.value !== 0) {
    body = (
      <>
        <span dir="ltr" style={{ fontSize: 14, fontWeight: 800 }}>{`${side === 'sabotage' ? '-' : '+'}${groupedNumber(delivered.value)}`}</span>
        {delivered.unit !== '' && <span style={{ fontSize: 10, fontVariant: 'all-small-caps', letterSpacing: '0.04em' }}>{unitLabel(t, delivered.unit)}</span>}
      </>
    );
  } else body = isSetEffect(effect) ? label(effect) : '—';
  return (
    <span
      data-badge="delivery"
      title={t('lvWhatItDelivers')}
      style={{
        flex: 'none', minWidth: 64, padding: '4px 8px', borderRadius: 8, display: 'inline-flex', flexDirection: 'column',
        alignItems: 'center', lineHeight: 1.1, fontSize: 12, fontWeight: 700, color: THEME.text,
        border: `1px solid ${sideColour(side)}`, background: `${sideColour(side)}22`,
      }}
    >
      {body}
    </span>
  );
}
