// The media screen: the built-in sounds to add, uploads, and the library with play and delete.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';
import type { FlashTone } from '../../screenKit/toolsActions';
import { useToolScreen } from '../../screenKit/useToolScreen';
import type { MediaItem } from '../../config';
import { hintStyle } from '../../actions/screens/controls';
import { mediaUses, type MediaUse } from '../logic/library';
import { BuiltInSounds } from './BuiltInSounds';
import { AddFiles, MediaFiles } from './MediaFiles';
import { usePlayer } from './usePlayer';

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

export function MediaLibrary({ media, uses, onFlash, onChanged }: MediaLibraryProps) {
  const t = useTranslator();
  const player = usePlayer();
  return (
    <div data-screen-media style={{ display: 'flex', flexDirection: 'column', gap: 20 }}>
      <BuiltInSounds media={media} player={player} onFlash={onFlash} onChanged={onChanged} />
      <section aria-labelledby="md-library" style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
        <h3 id="md-library" style={{ margin: 0, fontSize: 15, fontWeight: 800, color: THEME.text }}>{t('mdLibraryTitle')}</h3>
        <p style={hintStyle}>{t('mdLibraryHint')}</p>
        <AddFiles onFlash={onFlash} onChanged={onChanged} />
        <MediaFiles media={media} uses={uses} player={player} onFlash={onFlash} onChanged={onChanged} />
      </section>
    </div>
  );
}
