// The library's own files: adding files, and each file with its size, use, playback and
// two-press delete.
import { useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { OutsideName } from '../../../components/OutsideName';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import type { FlashTone } from '../../screenKit/toolsActions';
import { deleteMedia, errorText, mediaUrl, uploadMedia } from '../../bridge';
import type { MediaItem, MediaKind } from '../../config';
import { Button, useArmed } from '../../actions/screens/controls';
import { checkUpload, deleteAgainKey, REFUSAL_KEYS, sizeText, type MediaUse } from '../logic/library';
import type { Player } from './usePlayer';

const KIND_ICONS: Record<MediaKind, string> = { audio: 'volume_up', video: 'movie', image: 'image' };

/** "Add a file": the file picker and the upload of what was picked. */
export function AddFiles({ onFlash, onChanged }: { onFlash(message: string, tone?: FlashTone): void; onChanged(): void }) {
  const t = useTranslator();
  const [uploading, setUploading] = useState(false);
  const fileField = useRef<HTMLInputElement>(null);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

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

  return (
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
  );
}

/** The library's files, or the note that it is empty. */
export function MediaFiles({ media, uses, player, onFlash, onChanged }: {
  media: readonly MediaItem[];
  uses: ReadonlyMap<string, MediaUse>;
  player: Player;
  onFlash(message: string, tone?: FlashTone): void;
  onChanged(removedId?: string): void;
}) {
  const t = useTranslator();
  const [armed, press] = useArmed();

  const remove = async (item: MediaItem) => {
    try {
      await deleteMedia(item.id);
      onChanged(item.id);
    } catch (failure) {
      onFlash(errorText(t, failure), 'failure');
    }
  };

  return (
    media.length === 0 ? (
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
    )
  );
}
