// The keys effect: which keys, how long and how often, and the game that must be in front.
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { foregroundProcess } from '../../../native/commandCalls';
import { isKnownCombo, KNOWN_KEYS, type EffectRecord } from '../../config';
import { Button, hintStyle, ListField, NumberField, TextField } from './controls';

export function KeysEffectEditor({ value, onChange }: { value: EffectRecord<'keys'>; onChange(value: EffectRecord<'keys'>): void }) {
  const t = useTranslator();
  const [front, setFront] = useState<string | null>(null);
  const unknown = value.combo.length > 0 && !isKnownCombo(value.combo);
  const takeFront = () =>
    foregroundProcess().then(
      (name) => {
        if (name) {
          onChange({ ...value, targetProcess: name });
          setFront(t('acSetTo', { p: name }));
        } else setFront(t('acNoFront'));
      },
      () => setFront(t('acNoFront')),
    );
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <ListField label={t('acKeys')} hint={unknown ? t('acUnknownKey') : t('acKeysHint')} value={value.combo} onChange={(combo) => onChange({ ...value, combo })} />
      <NumberField label={t('acHoldFor')} value={value.holdMs} min={10} max={5000} onChange={(holdMs) => onChange({ ...value, holdMs })} />
      <NumberField label={t('acRepeat')} value={value.repeat} min={1} max={20} onChange={(repeat) => onChange({ ...value, repeat })} />
      <TextField label={t('acTarget')} hint={t('acTargetHint')} value={value.targetProcess} onChange={(targetProcess) => onChange({ ...value, targetProcess })} />
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <Button icon="desktop_windows" onClick={() => void takeFront()}>
          {t('acUseFront')}
        </Button>
        {front && <span role="status" style={hintStyle}>{front}</span>}
      </div>
      <p style={hintStyle}>{t('acKnownKeys', { list: KNOWN_KEYS.slice(0, 24).join(', ') })}</p>
    </div>
  );
}
