import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { THEME } from '../../theme/theme';
import { giftIconSource } from '../logic/giftIcon';

/** A gift's picture, loaded lazily; no picture, one that is not an http(s) address or one that fails shows the gift symbol. */
export function GiftImage({ icon, size }: { icon: unknown; size: number }) {
  const source = giftIconSource(icon);
  const [failed, setFailed] = useState<string | null>(null);
  if (source === null || failed === source) {
    return (
      <span aria-hidden="true" data-gift-symbol style={{ width: size, height: size, flex: 'none', borderRadius: size / 2, background: THEME.raised, color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' }}>
        <Icon name="redeem" size={Math.round(size * 0.55)} />
      </span>
    );
  }
  return <img src={source} alt="" width={size} height={size} loading="lazy" onError={() => setFailed(source)} style={{ flex: 'none', borderRadius: size / 2, objectFit: 'cover' }} />;
}
