// One widget's settings: its name, switch and (advanced) rect, then the fields of its kind.
import type { TextKey } from '../../../i18n/translator';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import { ALERT_ANIMATIONS, GOAL_METRICS, LEADERBOARD_METRICS, type MediaItem, type Widget, type WidgetSettings } from '../../config';
import { rectRange, type Size } from '../logic/layout';
import { kindLabel } from '../logic/widgetKinds';
import { BilingualLines, Button, Choice, ColourField, hintStyle, NumberBox, Row, Section, TextField, Toggle } from './fields';
import { ThemePicker } from './ThemePicker';

export interface WidgetEditorProps {
  widget: Widget;
  media: readonly MediaItem[];
  advanced: boolean;
  /** The scene's canvas: a typed position or size keeps the box on it. */
  canvas: Size;
  onChange(widget: Widget): void;
}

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
const ALERT_EVENTS = [
  { id: 'gift', label: 'scEvGift' },
  { id: 'follow', label: 'scEvFollow' },
  { id: 'like', label: 'scEvLike' },
  { id: 'share', label: 'scEvShare' },
  { id: 'subscribe', label: 'scEvSubscribe' },
] as const;
const NO_SOUND = '\u0000none';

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

  switch (widget.kind) {
    case 'alerts': {
      const s: WidgetSettings<'alerts'> = widget.settings;
      const audio = media.filter((item) => item.kind === 'audio');
      const missing = s.soundId !== null && !audio.some((item) => item.id === s.soundId);
      return (
        <>
          <Section title={t('scKindAlerts')}>
            <Row>
              {ALERT_EVENTS.map((event) => (
                <Toggle key={event.id} label={t(event.label)} checked={s.events[event.id]} onChange={(on) => set(widget, { events: { ...s.events, [event.id]: on } })} />
              ))}
            </Row>
            <Row>
              <NumberBox label={t('scMinDiamonds')} value={s.minDiamonds} min={0} max={1_000_000_000} onChange={(minDiamonds) => set(widget, { minDiamonds })} />
              <NumberBox label={t('scMinLikes')} value={s.minLikes} min={1} max={1_000_000_000} onChange={(minLikes) => set(widget, { minLikes })} />
            </Row>
          </Section>
          <Section title={t('scWhatItSays')} hint={t('scTemplateHint')}>
            {ALERT_EVENTS.map((event) => (
              <BilingualLines key={event.id} title={t(event.label)} value={s.templates[event.id]} onChange={(value) => set(widget, { templates: { ...s.templates, [event.id]: value } })} />
            ))}
          </Section>
          <Section title={t('scDesign')} hint={t('scDesignHint')}>
            <ThemePicker value={s.theme} accent={s.accent} onChange={(theme) => set(widget, { theme })} />
            <Row>
              <Choice label={t('scAnimation')} value={s.animation} options={ALERT_ANIMATIONS.map((a) => ({ value: a, label: a }))} onChange={(animation) => set(widget, { animation })} />
              <NumberBox label={t('scShowFor')} value={s.durationMs} min={0.5} max={30} scale={1000} whole onChange={(durationMs) => set(widget, { durationMs })} />
              {size(widget, 120)}
            </Row>
            {colours(widget)}
            <Row>
              <Toggle label={t('scShowAvatar')} checked={s.showAvatar} onChange={(showAvatar) => set(widget, { showAvatar })} />
              {s.showAvatar && <Toggle label={t('scRoundAvatar')} checked={s.roundAvatar} onChange={(roundAvatar) => set(widget, { roundAvatar })} />}
              <Toggle label={t('scShowGiftImage')} checked={s.showGiftImage} onChange={(showGiftImage) => set(widget, { showGiftImage })} />
            </Row>
            <Row>
              <Choice label={t('scSound')} value={s.soundId ?? NO_SOUND}
                options={[
                  { value: NO_SOUND, label: t('scNone') },
                  ...audio.map((item) => ({ value: item.id, label: isolated(item.name) })),
                  ...(missing && s.soundId !== null ? [{ value: s.soundId, label: t('scFileMissing') }] : []),
                ]}
                onChange={(soundId) => set(widget, { soundId: soundId === NO_SOUND ? null : soundId })} />
              <NumberBox label={`${t('scVolume')} (%)`} value={s.soundVolume} min={0} max={100} scale={0.01} onChange={(soundVolume) => set(widget, { soundVolume })} />
            </Row>
          </Section>
        </>
      );
    }
    case 'goal': {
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
    case 'leaderboard': {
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
    case 'stage': {
      const s: WidgetSettings<'stage'> = widget.settings;
      return (
        <Section title={t('scKindStage')}>
          <Row>
            {size(widget, 160)}
            <ColourField label={t('scTextColour')} value={s.textColor} onChange={(textColor) => set(widget, { textColor })} />
            <Toggle label={t('scTextShadow')} checked={s.shadow} onChange={(shadow) => set(widget, { shadow })} />
          </Row>
        </Section>
      );
    }
    case 'social': {
      const s: WidgetSettings<'social'> = widget.settings;
      const setHandle = (index: number, part: Partial<{ platform: string; handle: string }>) =>
        set(widget, { handles: s.handles.map((h, i) => (i === index ? { ...h, ...part } : h)) });
      return (
        <Section title={t('scKindSocial')}>
          {s.handles.map((h, index) => (
            <fieldset key={index} style={{ border: 'none', margin: 0, padding: 0 }}>
              <legend style={{ fontSize: 12, fontWeight: 700, color: THEME.dim, marginBottom: 4 }}>{t('scHandleRow', { n: index + 1 })}</legend>
              <Row>
                <TextField label={t('scPlatform')} value={h.platform} onChange={(platform) => setHandle(index, { platform })} />
                <TextField label={t('scHandle')} value={h.handle} dir="ltr" onChange={(handle) => setHandle(index, { handle })} />
                <Button label={t('scRemoveHandle', { n: index + 1 })} onClick={() => set(widget, { handles: s.handles.filter((_, i) => i !== index) })}>
                  ×
                </Button>
              </Row>
            </fieldset>
          ))}
          <div>
            <Button icon="add" dashed onClick={() => set(widget, { handles: [...s.handles, { platform: 'Instagram', handle: '@' }] })}>
              {t('scAdd')}
            </Button>
          </div>
          <Row>
            <NumberBox label={t('scShowEachFor')} value={s.dwellMs} min={1} max={60} scale={1000} whole onChange={(dwellMs) => set(widget, { dwellMs })} />
            {size(widget, 80)}
          </Row>
          {colours(widget)}
        </Section>
      );
    }
    case 'chat': {
      const s: WidgetSettings<'chat'> = widget.settings;
      return (
        <Section title={t('scKindChat')}>
          <Row>
            <NumberBox label={t('scHowMany')} value={s.maxRows} min={1} max={20} onChange={(maxRows) => set(widget, { maxRows })} />
            <Toggle label={t('scShowPictures')} checked={s.showAvatar} onChange={(showAvatar) => set(widget, { showAvatar })} />
            {size(widget, 60)}
          </Row>
          <Row>
            <ColourField label={t('scTextColour')} value={s.textColor} onChange={(textColor) => set(widget, { textColor })} />
            <ColourField label={t('scNameColour')} value={s.nameColor} onChange={(nameColor) => set(widget, { nameColor })} />
          </Row>
          <NumberBox label={t('scFadeAfter')} hint={t('scFadeAfterHint')} value={s.fadeAfterMs} min={0} max={300} scale={1000} whole onChange={(fadeAfterMs) => set(widget, { fadeAfterMs })} />
        </Section>
      );
    }
    case 'countdown': {
      const s: WidgetSettings<'countdown'> = widget.settings;
      return (
        <Section title={t('scKindCountdown')}>
          <Row>
            <NumberBox label={t('scStartsAtMinutes')} value={s.startSeconds} min={0} max={1440} scale={60} whole onChange={(startSeconds) => set(widget, { startSeconds })} />
            <NumberBox label={t('scMaxMinutes')} hint={t('scMaxMinutesHint')} value={s.maxSeconds} min={0} max={1440} scale={60} whole onChange={(maxSeconds) => set(widget, { maxSeconds })} />
          </Row>
          <Toggle label={t('scAutoStart')} checked={s.autoStart} onChange={(autoStart) => set(widget, { autoStart })} />
          <BilingualLines title={t('scTitle')} value={s.title} onChange={(title) => set(widget, { title })} />
          <BilingualLines title={t('scFinished')} value={s.finished} onChange={(finished) => set(widget, { finished })} />
          <Toggle label={t('scShowNumbers')} checked={s.showTitle} onChange={(showTitle) => set(widget, { showTitle })} />
          {colours(widget)}
          {size(widget, 160)}
        </Section>
      );
    }
    case 'counter': {
      const s: WidgetSettings<'counter'> = widget.settings;
      return (
        <Section title={t('scKindCounter')} hint={t('scCounterHint')}>
          <Row>
            <NumberBox label={t('scStartsAt')} value={s.start} min={-1_000_000_000} max={1_000_000_000} onChange={(start) => set(widget, { start })} />
            <TextField label={t('scSuffix')} hint={t('scSuffixHint')} value={s.suffix} onChange={(suffix) => set(widget, { suffix })} />
          </Row>
          <BilingualLines title={t('scTitle')} value={s.title} onChange={(title) => set(widget, { title })} />
          <Toggle label={t('scShowNumbers')} checked={s.showTitle} onChange={(showTitle) => set(widget, { showTitle })} />
          {colours(widget)}
          {size(widget, 160)}
        </Section>
      );
    }
    case 'giftGuide': {
      const s: WidgetSettings<'giftGuide'> = widget.settings;
      return (
        <Section title={t('scKindGiftGuide')} hint={t('scGiftGuideHint')}>
          <Row>
            <NumberBox label={t('scGiftsShown')} value={s.maxEntries} min={1} max={20} onChange={(maxEntries) => set(widget, { maxEntries })} />
            <Toggle label={t('scRotate')} checked={s.rotate} onChange={(rotate) => set(widget, { rotate })} />
            {s.rotate && <NumberBox label={t('scRotateSpeed')} value={s.rotateMs} min={2} max={30} scale={1000} whole onChange={(rotateMs) => set(widget, { rotateMs })} />}
          </Row>
          <p style={hintStyle}>{t('scRotateHint')}</p>
          <Toggle label={t('scShowDiamonds')} checked={s.showDiamonds} onChange={(showDiamonds) => set(widget, { showDiamonds })} />
          <BilingualLines title={t('scTitle')} value={s.title} onChange={(title) => set(widget, { title })} />
          <BilingualLines title={t('scEmptyText')} value={s.emptyText} onChange={(emptyText) => set(widget, { emptyText })} />
          {colours(widget)}
          {size(widget, 60)}
        </Section>
      );
    }
  }
}
