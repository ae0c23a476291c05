// The built-in sounds: each with a listen button and "Add" into the library.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { FlashTone } from '../../screenKit/toolsActions';
import { addSound, errorText, listSounds, soundUrl, type BuiltInSound } from '../../bridge';
import type { MediaItem } from '../../config';
import { Button, hintStyle } from '../../actions/screens/controls';
import { soundAdded, soundKeys } from '../logic/library';
import type { Player } from './usePlayer';

/** The sounds the bridge offers, read once; a failure leaves the list empty. */
function useBuiltInSounds() {
  const [sounds, setSounds] = useState<BuiltInSound[]>([]);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    listSounds().then(
      (answer) => live.current && setSounds(Array.isArray(answer.sounds) ? answer.sounds : []),
      () => {},
    );
    return () => {
      live.current = false;
    };
  }, []);
  return sounds;
}

/** The built-in sounds' section; nothing while the bridge offers none. */
export function BuiltInSounds({ media, player, onFlash, onChanged }: {
  media: readonly MediaItem[];
  player: Player;
  onFlash(message: string, tone?: FlashTone): void;
  onChanged(): void;
}) {
  const t = useTranslator();
  const sounds = useBuiltInSounds();
  const [adding, setAdding] = useState<string | null>(null);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const textOf = (sound: BuiltInSound) => {
    const keys = soundKeys(sound.id);
    const label = t(keys.label);
    const hint = t(keys.hint);
    return { label: label === keys.label ? sound.label : label, hint: hint === keys.hint ? sound.hint : hint };
  };

  const add = async (sound: BuiltInSound) => {
    setAdding(sound.id);
    try {
      await addSound(sound.id);
      onChanged();
      onFlash(t('mdAddedToast', { name: isolated(textOf(sound).label) }));
    } catch (failure) {
      onFlash(errorText(t, failure), 'failure');
    } finally {
      if (live.current) setAdding(null);
    }
  };

  if (sounds.length === 0) return null;
  return (
    <section aria-labelledby="md-sounds" style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <h3 id="md-sounds" style={{ margin: 0, fontSize: 15, fontWeight: 800, color: THEME.text }}>{t('mdSoundsTitle')}</h3>
      <p style={hintStyle}>{t('mdSoundsHint')}</p>
      <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(220px, 1fr))', gap: 10 }}>
        {sounds.map((sound) => {
          const { label, hint } = textOf(sound);
          const added = soundAdded(media, label) || soundAdded(media, sound.label);
          const listening = player.playing === `sound:${sound.id}`;
          return (
            <li key={sound.id} data-sound={sound.id} aria-label={label}
              style={{ display: 'flex', flexDirection: 'column', gap: 8, padding: 12, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}` }}>
              <div style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
                <strong style={{ flex: 1, fontSize: 14, color: THEME.text }}><OutsideName text={label} /></strong>
                <Button icon={listening ? 'graphic_eq' : 'play_arrow'} onClick={() => (listening ? player.stop() : player.play(`sound:${sound.id}`, soundUrl(sound.id), 0.7))}>
                  {t('mdListen')}
                </Button>
              </div>
              {hint && <p style={hintStyle}><OutsideName text={hint} /></p>}
              <div>
                {added ? (
                  <span style={{ display: 'inline-flex', alignItems: 'center', gap: 4, fontSize: 12, fontWeight: 700, color: THEME.good }}>
                    <Icon name="check" size={16} />
                    {t('mdAdded')}
                  </span>
                ) : (
                  <button type="button" disabled={adding === sound.id} onClick={() => void add(sound)}
                    style={{ height: 30, padding: '0 12px', borderRadius: 8, border: `1px solid ${THEME.accent}`, background: THEME.accent, color: '#fff', fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
                    {adding === sound.id ? t('mdAdding') : t('mdAdd')}
                  </button>
                )}
              </div>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
