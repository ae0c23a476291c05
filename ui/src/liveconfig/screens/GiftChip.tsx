import { THEME } from '../../theme/theme';

/** A chosen gift: its icon (when it has one) and its name. */
export function GiftChip({ giftName, icon }: { giftName: string; icon: string }) {
  return (
    <span data-chip="gift" style={{ display: 'inline-flex', alignItems: 'center', gap: 6, padding: '3px 10px 3px 4px', borderRadius: 14, background: THEME.raised, fontSize: 12, fontWeight: 600 }}>
      {icon !== '' ? <img src={icon} alt="" width={20} height={20} style={{ borderRadius: 10 }} /> : <span aria-hidden="true" style={{ width: 20, height: 20, borderRadius: 10, background: THEME.line }} />}
      {giftName}
    </span>
  );
}
