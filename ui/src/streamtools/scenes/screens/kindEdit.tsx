// What every kind's fields share: the change of some settings over the old ones, the accent
// and text colours, and the text size.
import { useTranslator } from '../../../i18n/TranslatorContext';
import type { Widget, WidgetKind } from '../../config';
import { ColourField, NumberBox, Row } from './fields';

/** The widget of one kind. */
export type KindWidget<K extends WidgetKind> = Extract<Widget, { kind: K }>;

export interface KindFieldsProps<K extends WidgetKind> {
  widget: KindWidget<K>;
  onChange(widget: Widget): void;
}

export function useKindEdit(onChange: (widget: Widget) => void) {
  const t = useTranslator();
  // Every kind's settings change the same way: the changed fields over the old ones.
  const set = <W extends Widget>(w: W, part: Partial<W['settings']>) => onChange({ ...w, settings: { ...w.settings, ...part } } as Widget);
  const colours = (w: Widget & { settings: { textColor: string; accent?: string } }, accent = true) => (
    <Row>
      {accent && 'accent' in w.settings && <ColourField label={t('scAccent')} value={w.settings.accent as string} onChange={(accent) => set(w, { accent } as never)} />}
      <ColourField label={t('scTextColour')} value={w.settings.textColor} onChange={(textColor) => set(w, { textColor } as never)} />
    </Row>
  );
  const size = (w: Widget, max: number) => (
    <NumberBox label={t('scTextSize')} value={w.settings.fontSize} min={10} max={max} onChange={(fontSize) => set(w, { fontSize } as never)} />
  );
  return { t, set, colours, size };
}
