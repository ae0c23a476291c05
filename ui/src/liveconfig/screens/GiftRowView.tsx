import { OutsideName } from '../../components/OutsideName';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { effectSide, effectTakesAmount, type EffectSide } from '../logic/effects';
import { effectHint } from '../logic/effectText';
import { coinsText } from '../logic/giftCoins';
import type { GiftChange } from '../logic/giftTableEdits';
import type { RowSlot } from '../logic/railOrder';
import { intensityForCoins } from '../logic/scales';
import type { LiveCatalogueEntry, LiveGift } from '../logic/types';
import { isFiniteNumber } from '../logic/values';
import { AmountControl } from './AmountControl';
import { DeliveryBadge } from './DeliveryBadge';
import { EffectChooser } from './EffectChooser';
import { GiftImage } from './GiftImage';
import { captionStyle } from './look';
import { Switch } from './Switch';
import '../editorTexts';
import '../giftTexts';

const iconButton = { width: 30, height: 30, borderRadius: 8, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' } as const;
const arrowButton = { width: 26, height: 18, padding: 0, border: 'none', background: 'transparent', color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' } as const;
// An arrow that would change no number keeps its room, so the numbers stay in one column.
const hiddenArrow = { ...arrowButton, visibility: 'hidden' } as const;

export interface GiftRowViewProps {
  gameId: string;
  entry: LiveCatalogueEntry | null | undefined;
  gift: LiveGift;
  side: EffectSide;
  slot: RowSlot;
  /** Moves the row one place up or down; null where that would change no number (no arrow). */
  onUp: (() => void) | null;
  onDown: (() => void) | null;
  open: boolean;
  effects: readonly string[];
  label(effect: string): string;
  onToggle(): void;
  onEdit(change: GiftChange): void;
  onRemove(): void;
}

/** One gift of the table: its place on the rail, what it does, its switch, and its settings when expanded. */
export function GiftRowView({ gameId, entry, gift, side, slot, onUp, onDown, open, effects, label, onToggle, onEdit, onRemove }: GiftRowViewProps) {
  const t = useTranslator();
  const name = gift.giftName;
  const effect = gift.effect;
  const coins = isFiniteNumber(gift.coins) && gift.coins > 0 ? gift.coins : 0;
  const hint = effect ? effectHint(t, entry, effect) : '';
  const subtitle = [coins > 0 ? coinsText(t, coins) : t('lvAnyValue'), hint, slot.offScreen ? t('giftOrderOffScreen') : ''].filter((part) => part !== '').join(' · ');
  const numberTitle = side === 'none' ? t('giftOrderNoneCaption') : slot.position < 0 ? t('giftOrderNoSlot') : t('giftOrderSlotTitle', { n: slot.position + 1 });
  const toggleText = open ? t('lvHideGift', { name }) : t('lvEditGift', { name });
  return (
    <div data-gift-row={name} data-off-screen={slot.offScreen ? '1' : '0'}
      style={{ borderTop: `1px solid ${THEME.line}`, paddingTop: 8, display: 'flex', flexDirection: 'column', gap: 8, opacity: slot.offScreen ? 0.5 : 1 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
        <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', width: 26, flex: 'none' }}>
          <button type="button" disabled={!onUp} title={t('giftOrderMoveUp', { name })} aria-label={t('giftOrderMoveUp', { name })} onClick={onUp ?? undefined}
            style={onUp ? arrowButton : hiddenArrow}>
            <Icon name="expand_less" size={16} />
          </button>
          <span data-slot={slot.text} title={numberTitle} data-muted={slot.muted ? '1' : '0'}
            style={{ fontSize: 12, fontWeight: 800, fontVariantNumeric: 'tabular-nums', color: slot.muted ? THEME.faint : THEME.text }}>
            {slot.text}
          </span>
          <button type="button" disabled={!onDown} title={t('giftOrderMoveDown', { name })} aria-label={t('giftOrderMoveDown', { name })} onClick={onDown ?? undefined}
            style={onDown ? arrowButton : hiddenArrow}>
            <Icon name="expand_more" size={16} />
          </button>
        </div>
        <button type="button" aria-expanded={open} title={toggleText} aria-label={toggleText} onClick={onToggle} style={iconButton}>
          <Icon name={open ? 'expand_less' : 'tune'} size={16} />
        </button>
        <GiftImage icon={gift.icon} size={40} />
        <div style={{ flex: 1, minWidth: 0 }}>
          <OutsideName text={name} lines={2} style={{ fontSize: 13, fontWeight: 700 }} />
          <div style={captionStyle} data-subtitle>{subtitle}</div>
        </div>
        <DeliveryBadge gameId={gameId} label={label} effect={effect} intensity={gift.intensity} strength={gift.strength} amount={gift.amount} />
        <Switch on={gift.enabled} label={name} onChange={(enabled) => onEdit({ enabled })} />
        <button type="button" title={t('lvRemoveGift', { name })} aria-label={t('lvRemoveGift', { name })} onClick={onRemove} style={iconButton}>
          <Icon name="close" size={16} />
        </button>
      </div>
      {open && (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 8, paddingInlineStart: 34 }}>
          <EffectChooser value={effect} options={effects} label={label} onChange={(next) => onEdit({ effect: next })} />
          {effectTakesAmount(effect) && (
            <AmountControl gameId={gameId} effect={effect} side={effectSide(effect)} intensity={isFiniteNumber(gift.intensity) ? gift.intensity : intensityForCoins(gift.coins)}
              strength={gift.strength} amount={gift.amount} onChange={(change) => onEdit(change)} />
          )}
        </div>
      )}
    </div>
  );
}
