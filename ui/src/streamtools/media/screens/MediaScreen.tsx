// The media screen: the built-in sounds to add, uploads, and the library with play and delete.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';
import type { FlashTone } from '../../screenKit/toolsActions';
import { useToolScreen } from '../../screenKit/useToolScreen';
import { addSound, deleteMedia, errorText, listSounds, mediaUrl, soundUrl, uploadMedia, type BuiltInSound } from '../../bridge';
import type { MediaItem, MediaKind } from '../../config';
import { Button, hintStyle, useArmed } from '../../actions/screens/controls';
import { checkUpload, deleteAgainKey, mediaUses, REFUSAL_KEYS, sizeText, soundAdded, soundKeys, type MediaUse } from '../logic/library';

export function MediaScreen() {
  const props = useToolScreen('config', 'flash', 'reloadConfig');
  return <MediaLibrary media={props.config.media} uses={mediaUses(props.config)} onFlash={props.flash} onChanged={props.reloadConfig} />;
}

export interface MediaLibraryProps {
  media: readonly MediaItem[];
  /** Who uses each used item: the alerts, the rules, or both. */
  uses: ReadonlyMap<string, MediaUse>;
  onFlash(message: string, tone?: FlashTone): void;
  /** Reloads the configuration; with the id of a removed item its references are cleaned. */
  onChanged(removedId?: string): void;
}

const KIND_ICONS: Record<MediaKind, string> = { audio: 'volume_up', video: 'movie', image: 'image' };

/** One sound at a time plays in the page; it stops when the screen goes. */
function usePlayer() {
  const audio = useRef<HTMLAudioElement | null>(null);
  const [playing, setPlaying] = useState<string | null>(null);
  const stop = () => {
    audio.current?.pause();
    audio.current = null;
    setPlaying(null);
  };
  const play = (key: string, url: string, volume: number, onFailure?: () => void) => {
    stop();
    const element = new Audio(url);
    element.volume = volume;
    audio.current = element;
    const done = () => {
      if (audio.current !== element) return;
      audio.current = null;
      setPlaying(null);
    };
    element.onended = done;
    element.onerror = () => {
      if (audio.current === element) onFailure?.();
      done();
    };
    setPlaying(key);
    element.play().catch(() => {
      if (audio.current === element) onFailure?.();
      done();
    });
  };
  useEffect(() => () => audio.current?.pause(), []);
  return { playing, play, stop };
}

export function MediaLibrary({ media, uses, onFlash, onChanged }: MediaLibraryProps) {
  const t = useTranslator();
  const [sounds, setSounds] = useState<BuiltInSound[]>([]);
  const [adding, setAdding] = useState<string | null>(null);
  const [uploading, setUploading] = useState(false);
  const [armed, press] = useArmed();
  const player = usePlayer();
  const fileField = useRef<HTMLInputElement>(null);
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

  // A failed upload ends the batch; the list is read again either way, so the files stored
  // before the failure show.
  const upload = async (files: File[]) => {
    setUploading(true);
    try {
      for (const file of files) {
        const check = checkUpload(file);
        if (!check.ok) {
          onFlash(t(REFUSAL_KEYS[check.reason]), 'failure');
          continue;
        }
        try {
          await uploadMedia(file, check.kind);
        } catch (failure) {
          onFlash(errorText(t, failure), 'failure');
          return;
        }
      }
    } finally {
      onChanged();
      if (live.current) setUploading(false);
      if (fileField.current) fileField.current.value = '';
    }
  };

  const remove = async (item: MediaItem) => {
    try {
      await deleteMedia(item.id);
      onChanged(item.id);
    } catch (failure) {
      onFlash(errorText(t, failure), 'failure');
    }
  };

  return (
    <div data-screen-media style={{ display: 'flex', flexDirection: 'column', gap: 20 }}>
      {sounds.length > 0 && (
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
      )}
      <section aria-labelledby="md-library" style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
        <h3 id="md-library" style={{ margin: 0, fontSize: 15, fontWeight: 800, color: THEME.text }}>{t('mdLibraryTitle')}</h3>
        <p style={hintStyle}>{t('mdLibraryHint')}</p>
        <div>
          <input ref={fileField} type="file" multiple accept="audio/*,video/*,image/*" hidden data-media-file
            onChange={(e) => void upload([...(e.target.files ?? [])])} />
          <button type="button" disabled={uploading} onClick={() => fileField.current?.click()}
            style={{ display: 'inline-flex', alignItems: 'center', gap: 6, height: 34, padding: '0 14px', borderRadius: 9, border: `1px solid ${THEME.accent}`,
              background: THEME.accent, color: '#fff', fontSize: 13, fontWeight: 700, cursor: uploading ? 'default' : 'pointer', opacity: uploading ? 0.6 : 1 }}>
            <Icon name="add" size={17} />
            {t('mdAddFile')}
          </button>
        </div>
        {media.length === 0 ? (
          <p style={{ margin: 0, fontSize: 13, color: THEME.dim }}>{t('mdEmpty')}</p>
        ) : (
          <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 6 }}>
            {media.map((item) => {
              const size = sizeText(item.sizeBytes);
              const use = uses.get(item.id);
              const inUse = use !== undefined;
              const asking = armed === item.id;
              const playing = player.playing === `item:${item.id}`;
              return (
                <li key={item.id} data-media-row={item.id}
                  style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '8px 12px', borderRadius: 10, background: THEME.card, border: `1px solid ${THEME.line}` }}>
                  <Icon name={KIND_ICONS[item.kind]} size={18} style={{ color: THEME.accent2 }} />
                  <span style={{ flex: 1, minWidth: 0, fontSize: 13, color: THEME.text, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}>
                    <OutsideName text={item.name} />
                  </span>
                  {inUse && <span data-in-use style={{ padding: '1px 8px', borderRadius: 999, background: THEME.raised, color: THEME.accent2, fontSize: 11, fontWeight: 700 }}>{t('mdInUse')}</span>}
                  <span dir="ltr" style={{ fontSize: 12, color: THEME.dim, minWidth: 60, textAlign: 'end' }}>{`${size.value} ${size.unit}`}</span>
                  {item.kind === 'audio' && (
                    <Button icon={playing ? 'stop' : 'play_arrow'} onClick={() => (playing ? player.stop()
                      : player.play(`item:${item.id}`, mediaUrl(item.id), 1, () => onFlash(t('mdCouldNotPlay', { name: isolated(item.name) }), 'failure')))}>
                      {playing ? t('mdStop') : t('mdPlay')}
                    </Button>
                  )}
                  <Button icon="delete" tone={asking ? 'bad' : 'plain'} label={asking ? undefined : t('mdDelete', { name: item.name })}
                    onClick={() => press(item.id, () => void remove(item))}>
                    {asking ? t(deleteAgainKey(use)) : undefined}
                  </Button>
                </li>
              );
            })}
          </ul>
        )}
      </section>
    </div>
  );
}
