// The fields of the widgets that count: a goal and a leaderboard.
import type { TextKey } from '../../../i18n/translator';
import { GOAL_METRICS, LEADERBOARD_METRICS, type WidgetSettings } from '../../config';
import { BilingualLines, Choice, ColourField, hintStyle, NumberBox, Row, Section, Toggle } from './fields';
import { useKindEdit, type KindFieldsProps } from './kindEdit';

const METRIC_LABELS: Record<(typeof GOAL_METRICS)[number], TextKey> = {
  follows: 'scMetricFollows', likes: 'scMetricLikes', gift_diamonds: 'scMetricDiamonds', gift_count: 'scMetricGifts',
  shares: 'scMetricShares', subscribes: 'scMetricSubscribes', comments: 'scMetricComments',
};
const GOAL_STYLE_ORDER = [
  { value: 'ledger', label: 'scStyleLedger' },
  { value: 'segments', label: 'scStyleSegments' },
  { value: 'dial', label: 'scStyleDial' },
  { value: 'bar', label: 'scStyleBar' },
] as const;

export function GoalFields({ widget, onChange }: KindFieldsProps<'goal'>) {
  const { t, set, size } = useKindEdit(onChange);
  const s: WidgetSettings<'goal'> = widget.settings;
  return (
    <Section title={t('scKindGoal')}>
      <Row>
        <Choice label={t('scCount')} value={s.metric} options={GOAL_METRICS.map((m) => ({ value: m, label: t(METRIC_LABELS[m]) }))} onChange={(metric) => set(widget, { metric })} />
        <NumberBox label={t('scTarget')} value={s.target} min={1} max={1_000_000_000} onChange={(target) => set(widget, { target })} />
        <Choice label={t('scProgressStyle')} value={s.style} options={GOAL_STYLE_ORDER.map((o) => ({ value: o.value, label: t(o.label) }))} onChange={(style) => set(widget, { style })} />
      </Row>
      <BilingualLines title={t('scWhatItCounts')} value={s.unitLabel} onChange={(unitLabel) => set(widget, { unitLabel })} />
      <p style={hintStyle}>{t('scWhatItCountsHint')}</p>
      <BilingualLines title={t('scTitle')} value={s.title} onChange={(title) => set(widget, { title })} />
      <BilingualLines title={t('scReached')} value={s.celebrate} onChange={(celebrate) => set(widget, { celebrate })} />
      <Toggle label={t('scAutoRaise')} checked={s.autoRaise} onChange={(autoRaise) => set(widget, { autoRaise })} />
      <p style={hintStyle}>{t('scAutoRaiseHint')}</p>
      <Row>
        <NumberBox label={t('scCelebrateFor')} value={s.celebrateMs} min={1} max={60} scale={1000} whole onChange={(celebrateMs) => set(widget, { celebrateMs })} />
        <Toggle label={t('scShowNumbers')} checked={s.showNumbers} onChange={(showNumbers) => set(widget, { showNumbers })} />
      </Row>
      <Row>
        <ColourField label={t('scBarColour')} value={s.barColor} onChange={(barColor) => set(widget, { barColor })} />
        <ColourField label={t('scTrackColour')} value={s.trackColor} onChange={(trackColor) => set(widget, { trackColor })} />
        <ColourField label={t('scTextColour')} value={s.textColor} onChange={(textColor) => set(widget, { textColor })} />
        {size(widget, 80)}
      </Row>
    </Section>
  );
}

export function LeaderboardFields({ widget, onChange }: KindFieldsProps<'leaderboard'>) {
  const { t, set, colours, size } = useKindEdit(onChange);
  const s: WidgetSettings<'leaderboard'> = widget.settings;
  return (
    <Section title={t('scKindLeaderboard')}>
      <Row>
        <Choice label={t('scRankBy')} value={s.metric} options={LEADERBOARD_METRICS.map((m) => ({ value: m, label: t(METRIC_LABELS[m]) }))} onChange={(metric) => set(widget, { metric })} />
        <NumberBox label={t('scHowMany')} value={s.size} min={1} max={10} onChange={(n) => set(widget, { size: n })} />
      </Row>
      <BilingualLines title={t('scTitle')} value={s.title} onChange={(title) => set(widget, { title })} />
      <Row>
        <Toggle label={t('scShowPictures')} checked={s.showAvatar} onChange={(showAvatar) => set(widget, { showAvatar })} />
        <Toggle label={t('scShowNumber')} checked={s.showValue} onChange={(showValue) => set(widget, { showValue })} />
        <Toggle label={t('scPadRows')} checked={s.padRows} onChange={(padRows) => set(widget, { padRows })} />
      </Row>
      <p style={hintStyle}>{t('scPadRowsHint')}</p>
      {colours(widget)}
      {size(widget, 80)}
    </Section>
  );
}
