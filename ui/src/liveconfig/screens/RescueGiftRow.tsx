import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { GiftChip } from './GiftChip';
import { captionStyle, smallButtonStyle } from './look';
import '../editorTexts';

export interface RescueGiftRowProps {
  caption: string;
  giftName: string;
  icon: string;
  /** Opens the gift picker for this rescue; without it the button stays disabled. */
  onChoose?: () => void;
  onClear(): void;
  clearTitle: string;
  clearLabel: string;
}

/** The rescue gift of a death or a reset: caption, chip, choose/change and clear. */
export function RescueGiftRow({ caption, giftName, icon, onChoose, onClear, clearTitle, clearLabel }: RescueGiftRowProps) {
  const t = useTranslator();
  const chosen = giftName !== '';
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div style={captionStyle}>{caption}</div>
      <div style={{ display: 'flex', alignItems: 'center', gap: 8, flexWrap: 'wrap' }}>
        {chosen && <GiftChip giftName={giftName} icon={icon} />}
        <button type="button" disabled={!onChoose} onClick={onChoose} style={{ ...smallButtonStyle(false), opacity: onChoose ? 1 : 0.55 }}>
          {chosen ? t('lvChange') : t('lvChooseGift')}
        </button>
        {chosen && (
          <button type="button" title={clearTitle} aria-label={clearLabel} onClick={onClear}
            style={{ ...smallButtonStyle(false), minWidth: 30, padding: 0, color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' }}>
            <Icon name="close" size={16} />
          </button>
        )}
      </div>
    </div>
  );
}
