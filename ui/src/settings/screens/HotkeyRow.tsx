import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { TextKey } from '../../i18n/translator';
import type { HotkeyFailure } from '../../keyactions';
import { acceleratorFromKey, formatAccelerator, isSystemAccelerator } from '../../shared/accelerators';
import { THEME } from '../../theme/theme';
import { SettingRow, SmallButton } from './rows';

/** The gift rail's step and bounds in percent, shown in the hotkey hints. */
const RAIL_HINT_VARS = { step: 10, min: 60, max: 250 };

export interface HotkeyRowProps {
  action: string;
  label: TextKey;
  hint: TextKey;
  accelerator: string;
  failure: HotkeyFailure | undefined;
  recording: boolean;
  /** A click on the recorder: starts recording, or stops it when this row records. */
  onRecorder(): void;
  /** Ends recording without a change. */
  onCancel(): void;
  /** Stores the accelerator ("" for none) and ends recording. */
  onStore(accelerator: string): void;
}

/** One hotkey: its label, hint and refusal, the recorder and "Clear". */
export function HotkeyRow({ action, label, hint, accelerator, failure, recording, onRecorder, onCancel, onStore }: HotkeyRowProps) {
  const t = useTranslator();
  const latest = useRef({ onCancel, onStore });
  latest.current = { onCancel, onStore };
  // A system key pressed in the recorder: not stored, said below the row until the next press.
  const [refused, setRefused] = useState<string | null>(null);

  // While recording every key press is the recorder's: nothing else on the page sees it.
  useEffect(() => {
    if (!recording) return;
    const onKey = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopPropagation();
      if (event.code === 'Escape' && !event.ctrlKey && !event.altKey) {
        latest.current.onCancel();
        return;
      }
      const recorded = acceleratorFromKey(event);
      if (recorded && isSystemAccelerator(recorded)) setRefused(recorded);
      else if (recorded) {
        setRefused(null);
        latest.current.onStore(recorded);
      }
    };
    window.addEventListener('keydown', onKey, true);
    return () => window.removeEventListener('keydown', onKey, true);
  }, [recording]);

  const shown = recording ? t('hkRecording') : accelerator ? formatAccelerator(accelerator) : t('hkNone');
  // A system key, pressed now or stored before the recorder refused them, is kept and explained.
  const systemKey = refused ?? (isSystemAccelerator(accelerator) ? accelerator : null);
  const refusal =
    systemKey !== null ? t('hkSystemKey', { k: formatAccelerator(systemKey) })
    : failure && (failure.kind === 'duplicate' ? t('hkDup') : t('hkConflict', { k: formatAccelerator(accelerator) }));

  return (
    <SettingRow
      data={{ 'data-action': action }}
      label={t(label)}
      hint={t(hint, RAIL_HINT_VARS)}
      below={
        refusal && (
          <span data-hotkey-failure title={systemKey === null ? failure?.detail : undefined} style={{ display: 'flex', alignItems: 'center', gap: 6, fontSize: 12, color: THEME.bad, paddingTop: 2 }}>
            <Icon name="error" size={14} />
            <bdi>{refusal}</bdi>
          </span>
        )
      }
    >
      <span dir="ltr" style={{ display: 'inline-flex' }}>
        <SmallButton
          label={shown}
          mono
          minWidth={172}
          tone={recording ? 'accent' : 'plain'}
          ariaLabel={`${t('hkSet')}: ${shown}`}
          action={onRecorder}
        />
      </span>
      <SmallButton label={t('hkClear')} icon="backspace" disabled={!accelerator} action={() => onStore('')} />
    </SettingRow>
  );
}
