// The fields of the stage, social, chat, countdown, counter and gift guide widgets.
import { THEME } from '../../../theme/theme';
import type { WidgetSettings } from '../../config';
import { BilingualLines, Button, ColourField, hintStyle, NumberBox, Row, Section, TextField, Toggle } from './fields';
import { useKindEdit, type KindFieldsProps } from './kindEdit';

export function StageFields({ widget, onChange }: KindFieldsProps<'stage'>) {
  const { t, set, size } = useKindEdit(onChange);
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

export function SocialFields({ widget, onChange }: KindFieldsProps<'social'>) {
  const { t, set, colours, size } = useKindEdit(onChange);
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

export function ChatFields({ widget, onChange }: KindFieldsProps<'chat'>) {
  const { t, set, size } = useKindEdit(onChange);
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

export function CountdownFields({ widget, onChange }: KindFieldsProps<'countdown'>) {
  const { t, set, colours, size } = useKindEdit(onChange);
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

export function CounterFields({ widget, onChange }: KindFieldsProps<'counter'>) {
  const { t, set, colours, size } = useKindEdit(onChange);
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

export function GiftGuideFields({ widget, onChange }: KindFieldsProps<'giftGuide'>) {
  const { t, set, colours, size } = useKindEdit(onChange);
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
