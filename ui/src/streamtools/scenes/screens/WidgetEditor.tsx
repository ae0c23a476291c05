// One widget's settings: its name, switch and (advanced) rect, then the fields of its kind.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { MediaItem, Widget } from '../../config';
import { rectRange, type Size } from '../logic/layout';
import { kindLabel } from '../logic/widgetKinds';
import { AlertsFields } from './AlertsFields';
import { GoalFields, LeaderboardFields } from './CountingFields';
import { NumberBox, Row, Section, TextField, Toggle } from './fields';
import { ChatFields, CounterFields, CountdownFields, GiftGuideFields, SocialFields, StageFields } from './PlainKindFields';

export interface WidgetEditorProps {
  widget: Widget;
  media: readonly MediaItem[];
  advanced: boolean;
  /** The scene's canvas: a typed position or size keeps the box on it. */
  canvas: Size;
  onChange(widget: Widget): void;
}

export function WidgetEditor({ widget, media, advanced, canvas, onChange }: WidgetEditorProps) {
  const t = useTranslator();
  const rect = widget.rect;
  return (
    <div data-widget-editor={widget.id} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <h3 style={{ margin: 0, fontSize: 14, fontWeight: 800, color: THEME.text }}>{kindLabel(t, widget.kind)}</h3>
      <Row>
        <div style={{ flex: 1, minWidth: 180 }}>
          <TextField label={t('scName')} value={widget.name} onChange={(name) => onChange({ ...widget, name })} />
        </div>
        <Toggle label={t('scOn')} checked={widget.enabled} onChange={(enabled) => onChange({ ...widget, enabled })} />
      </Row>
      {advanced && (
        <Section title={t('scPositionSize')}>
          <Row>
            {(['x', 'y', 'w', 'h'] as const).map((side) => (
              <NumberBox key={side} label={t(side === 'x' ? 'scX' : side === 'y' ? 'scY' : side === 'w' ? 'scW' : 'scH')} value={rect[side]} {...rectRange(rect, canvas, side)}
                onChange={(value) => onChange({ ...widget, rect: { ...rect, [side]: value } })} />
            ))}
          </Row>
        </Section>
      )}
      <KindFields widget={widget} media={media} onChange={onChange} />
    </div>
  );
}

function KindFields({ widget, media, onChange }: { widget: Widget; media: readonly MediaItem[]; onChange(widget: Widget): void }) {
  switch (widget.kind) {
    case 'alerts':
      return <AlertsFields widget={widget} media={media} onChange={onChange} />;
    case 'goal':
      return <GoalFields widget={widget} onChange={onChange} />;
    case 'leaderboard':
      return <LeaderboardFields widget={widget} onChange={onChange} />;
    case 'stage':
      return <StageFields widget={widget} onChange={onChange} />;
    case 'social':
      return <SocialFields widget={widget} onChange={onChange} />;
    case 'chat':
      return <ChatFields widget={widget} onChange={onChange} />;
    case 'countdown':
      return <CountdownFields widget={widget} onChange={onChange} />;
    case 'counter':
      return <CounterFields widget={widget} onChange={onChange} />;
    case 'giftGuide':
      return <GiftGuideFields widget={widget} onChange={onChange} />;
  }
}
