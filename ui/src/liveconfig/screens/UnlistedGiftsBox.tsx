import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { effectLabel, groupedNumber, unitLabel } from '../logic/effectText';
import type { Delivered } from '../logic/deliveredAmount';
import { gameTuning } from '../logic/tuning';
import type { UnlistedGifts } from '../logic/types';
import { unlistedChange, unlistedView } from '../logic/unlistedGifts';
import { AmountControl } from './AmountControl';
import { boxStyle, captionStyle, headingStyle } from './look';
import { Switch } from './Switch';
import '../editorTexts';
import '../giftTexts';

export interface UnlistedGiftsBoxProps {
  gameId: string;
  effect: string;
  setting: UnlistedGifts;
  onChange(setting: UnlistedGifts): void;
  /** The effect's shown label (the catalogue's, else ours). */
  label?(effect: string): string;
}

/** What a gift outside the table does: nothing, a flat amount, or as much as it cost. */
export function UnlistedGiftsBox({ gameId, effect, setting, onChange, label }: UnlistedGiftsBoxProps) {
  const t = useTranslator();
  const view = unlistedView(gameId, effect, setting);
  const what = (label ? label(effect) : effectLabel(t, null, effect)).toLocaleLowerCase();
  const unitOf = (d: Delivered | null) => (d && d.unit !== '' ? unitLabel(t, d.unit).toLocaleLowerCase() : '');
  const tuningUnit = gameTuning(gameId).unit(effect);
  const flatUnit = tuningUnit !== '' ? unitLabel(t, tuningUnit).toLocaleLowerCase() : '';
  const small = view.example(1);
  const lion = view.example(30000);
  const caption = !setting.enabled
    ? t('lvOnlyListed')
    : view.flat !== null
      ? t('lvUnlistedFlat', { what, amount: groupedNumber(view.flat), unit: flatUnit !== '' ? ` ${flatUnit}` : '' })
      : t('lvUnlistedScaled', { what, per: 1 });
  const example = (text: string, d: Delivered, grouped: boolean) => (
    <span>
      {text}{' '}
      <b dir="ltr" style={{ color: THEME.good }}>{`+${grouped ? groupedNumber(d.value) : d.value}`}</b>
      {unitOf(d) !== '' && ` ${unitOf(d)}`}
    </span>
  );
  return (
    <div style={boxStyle} data-box="unlisted-gifts">
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <div style={{ flex: 1 }}>
          <div style={headingStyle}>{t('lvUnlistedTitle')}</div>
          <div style={captionStyle} data-caption="unlisted">{caption}</div>
        </div>
        <Switch on={setting.enabled} label={t('lvUnlistedTitle')} onChange={(enabled) => onChange({ ...setting, enabled })} />
      </div>
      {setting.enabled && small && lion && view.flat === null && (
        <div data-line="unlisted-examples" style={{ ...captionStyle, display: 'flex', gap: 16, flexWrap: 'wrap' }}>
          {example(t('lvSmallGift'), small, false)}
          {example(t('lvLionGift'), lion, true)}
        </div>
      )}
      <AmountControl gameId={gameId} effect={effect} side="help" emptyMeaning={t('lvUnlistedWorth')} amount={view.flat ?? undefined}
        intensity={view.intensity} strength={undefined} onChange={(change) => onChange(unlistedChange(setting, change))} />
    </div>
  );
}
