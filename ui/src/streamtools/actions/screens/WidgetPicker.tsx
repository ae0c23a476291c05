// The choice of the widget a rule points at, over every scene, with a lost one named as such
// and, when no scene has one of that kind, the way to the Widgets screen.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import type { TextKey } from '../../../i18n/translator';
import type { Scene, WidgetKind } from '../../config';
import { widgetChoices } from '../logic/widgetChoices';
import { Button, Choice, hintStyle } from './controls';

export interface WidgetPickerProps {
  label: string;
  kind: WidgetKind;
  value: string;
  scenes: readonly Scene[];
  missingText: TextKey;
  /** Said instead of the choice when no scene has a widget of the kind; with it the way to Widgets. */
  noneYetText?: TextKey;
  openWidgets?(): void;
  onChange(id: string): void;
}

export function WidgetPicker({ label, kind, value, scenes, missingText, noneYetText, openWidgets, onChange }: WidgetPickerProps) {
  const t = useTranslator();
  const { choices, missing } = widgetChoices(scenes, kind, value);
  const options = [
    { value: '', label: t('acNone') },
    ...(missing ? [{ value, label: t(missingText) }] : []),
    ...choices.map((choice) => ({ value: choice.id, label: t('acInScene', { widget: isolated(choice.name), scene: isolated(choice.scene) }) })),
  ];
  return (
    <div data-widget-picker={kind} style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
      {(choices.length > 0 || missing || !noneYetText) && <Choice label={label} value={value} options={options} onChange={onChange} />}
      {choices.length === 0 && noneYetText && (
        <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
          <p style={hintStyle}>{t(noneYetText)}</p>
          {openWidgets && (
            <Button icon="widgets" onClick={openWidgets}>
              {t('acOpenWidgets')}
            </Button>
          )}
        </div>
      )}
    </div>
  );
}
