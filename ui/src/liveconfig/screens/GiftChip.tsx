import { OutsideName } from '../../components/OutsideName';
import { THEME } from '../../theme/theme';
import { GiftImage } from './GiftImage';

/** A chosen gift: its icon (or the gift symbol) and its name. */
export function GiftChip({ giftName, icon }: { giftName: string; icon: string }) {
  return (
    <span data-chip="gift" style={{ display: 'inline-flex', alignItems: 'center', gap: 6, padding: '3px 10px 3px 4px', borderRadius: 14, background: THEME.raised, fontSize: 12, fontWeight: 600, maxWidth: '100%', minWidth: 0, boxSizing: 'border-box' }}>
      <GiftImage icon={icon} size={20} />
      <OutsideName text={giftName} lines={1} />
    </span>
  );
}
