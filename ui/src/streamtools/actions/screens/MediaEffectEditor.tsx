// The sound, video and picture effects: a file of the library of that kind, and its volume or time.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import type { EffectRecord, MediaItem, MediaKind } from '../../config';
import { Button, Choice, hintStyle, NumberField } from './controls';

type MediaSlot = 'sound' | 'video' | 'image';
const KIND: Record<MediaSlot, MediaKind> = { sound: 'audio', video: 'video', image: 'image' };

export function MediaEffectEditor<S extends MediaSlot>(props: { slot: S; value: EffectRecord<S>; media: readonly MediaItem[]; onChange(value: EffectRecord<S>): void; openMedia(): void }) {
  const t = useTranslator();
  const items = props.media.filter((item) => item.kind === KIND[props.slot]);
  const value = props.value as EffectRecord<MediaSlot>;
  const change = (next: Partial<EffectRecord<MediaSlot>>) => props.onChange({ ...props.value, ...next } as EffectRecord<S>);
  const missing = value.mediaId !== '' && !items.some((item) => item.id === value.mediaId);
  const label = props.slot === 'sound' ? t('acFxSound') : props.slot === 'video' ? t('acFxVideo') : t('acFxImage');
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      {items.length === 0 && (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 6, alignItems: 'flex-start' }}>
          <p style={hintStyle}>{t('acNoFiles')}</p>
          <Button icon="perm_media" onClick={props.openMedia}>
            {t('acOpenMedia')}
          </Button>
        </div>
      )}
      <Choice label={label} value={value.mediaId}
        options={[
          { value: '', label: t('acNone') },
          ...items.map((item) => ({ value: item.id, label: isolated(item.name) })),
          ...(missing ? [{ value: value.mediaId, label: t('acFileMissing') }] : []),
        ]}
        onChange={(mediaId) => change({ mediaId })} />
      {'volume' in value && (
        <NumberField label={`${t('acVolume')} (%)`} value={Math.round(value.volume * 100)} min={0} max={100} onChange={(percent) => change({ volume: percent / 100 })} />
      )}
      {props.slot === 'image' && 'durationMs' in value && value.durationMs !== null && (
        <NumberField label={t('acShowFor')} value={value.durationMs} min={0.5} max={60} scale={1000} onChange={(durationMs) => change({ durationMs })} />
      )}
    </div>
  );
}
