import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { amountModel, shownText, stepChange, typedChange, type AmountChange, type AmountInput } from '../logic/amountControl';
import { groupedNumber, unitLabel } from '../logic/effectText';
import { NumberBox } from '../../components/NumberBox';
import { captionStyle, numberBoxStyle, smallButtonStyle, sideColour } from './look';
import '../editorTexts';
import { runtimeKey } from '../../i18n/translator';

export interface AmountControlProps extends AmountInput {
  onChange(change: AmountChange): void;
}

/** How strongly an effect hits: five steps and a box, in the game's unit or as a strength 1..5. */
export function AmountControl({ onChange, ...input }: AmountControlProps) {
  const t = useTranslator();
  const model = amountModel(input);
  const intensityName = (k: number) => t(runtimeKey(`lvInt${k}`));
  const unit = unitLabel(t, model.unit);
  const lowerUnit = unit.toLocaleLowerCase();
  const strengthMode = model.mode === 'strength';
  const emptyShown = model.shown === null;
  const rightCaption = emptyShown ? '' : strengthMode ? intensityName(model.intensity) : t(input.side === 'sabotage' ? 'lvTakenAway' : 'lvGiven');
  const help = strengthMode
    ? t('lvStrengthNoAmount')
    : t('lvAmountHelp', {
        unit: lowerUnit,
        max: groupedNumber(model.max),
        tail: input.emptyMeaning !== undefined ? t('lvAmountHelpAnd', { meaning: input.emptyMeaning }) : t('lvAmountHelpBack', { name: intensityName(model.intensity) }),
      });
  const title = strengthMode ? t('lvStrengthNoUnit') : input.emptyMeaning !== undefined ? t('lvAnyNumberEmpty') : t('lvAnyNumberExact');
  const colour = sideColour(input.side);
  return (
    <div data-control="amount" style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 8, flexWrap: 'wrap' }}>
        <span style={{ ...captionStyle, color: THEME.text, fontWeight: 600 }}>{t(strengthMode ? 'lvStrength' : 'lvAmount')}</span>
        <NumberBox
          shown={shownText(model)}
          read={(text) => {
            const change = typedChange(model, text);
            if (change) onChange(change);
            return change !== null;
          }}
          label={strengthMode ? t('lvStrengthAria') : t('lvAmountAria', { unit: lowerUnit })}
          title={title}
          placeholder={emptyShown ? t('lvAuto') : undefined}
          style={{ ...numberBoxStyle, width: 84 }}
        />
        {unit !== '' && <span style={{ ...captionStyle, fontVariant: 'all-small-caps' }}>{unit}</span>}
        <span style={{ display: 'flex', gap: 4, flexWrap: 'wrap' }}>
          {model.stepLabels.map((text, index) => (
            <button
              key={text}
              type="button"
              dir="ltr"
              aria-pressed={model.pressed === index}
              title={strengthMode ? intensityName(index + 1) : t('lvIntStep', { label: intensityName(index + 1), step: groupedNumber(model.steps[index]), unit: lowerUnit })}
              onClick={() => onChange(stepChange(model, index))}
              style={smallButtonStyle(model.pressed === index, colour)}
            >
              {text}
            </button>
          ))}
        </span>
        <span style={{ ...captionStyle, marginInlineStart: 'auto' }}>{rightCaption}</span>
      </div>
      <div style={captionStyle}>{help}</div>
    </div>
  );
}
