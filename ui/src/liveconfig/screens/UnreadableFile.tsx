import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { captionStyle, smallButtonStyle } from './look';
import { RestoreButton } from './RestoreButton';
import '../editorTexts';

export interface UnreadableFileProps {
  /** The read's own sentence. */
  reason: string;
  onRetry(): void;
  onReset(): void;
}

/** In place of the tabs when the game's LIVE file cannot be read: why, read again, or start over. */
export function UnreadableFile({ reason, onRetry, onReset }: UnreadableFileProps) {
  const t = useTranslator();
  return (
    <div role="alert" data-view="unreadable" style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <p style={{ margin: 0, fontSize: 13, fontWeight: 700, color: THEME.bad }}>{t('lvCannotRead')}</p>
      <p dir="auto" style={{ ...captionStyle, margin: 0, overflowWrap: 'anywhere' }}>{reason}</p>
      <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
        <button type="button" onClick={onRetry} style={smallButtonStyle(true)}>{t('lvTryAgain')}</button>
        <RestoreButton onRestore={onReset} />
      </div>
    </div>
  );
}
