// The alerts widget's fields: which events show, what each says, its look and its sound.
import { isolated } from '../../../shared/isolatedText';
import { ALERT_ANIMATIONS, type MediaItem, type WidgetSettings } from '../../config';
import { BilingualLines, Choice, NumberBox, Row, Section, Toggle } from './fields';
import { useKindEdit, type KindFieldsProps } from './kindEdit';
import { ThemePicker } from './ThemePicker';

const ALERT_EVENTS = [
  { id: 'gift', label: 'scEvGift' },
  { id: 'follow', label: 'scEvFollow' },
  { id: 'like', label: 'scEvLike' },
  { id: 'share', label: 'scEvShare' },
  { id: 'subscribe', label: 'scEvSubscribe' },
] as const;
const NO_SOUND = '\u0000none';

export function AlertsFields({ widget, media, onChange }: KindFieldsProps<'alerts'>& { media: readonly MediaItem[] }) {
  const { t, set, colours, size } = useKindEdit(onChange);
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
