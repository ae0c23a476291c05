import logoMark from '../assets/zolvex-mark.png';

export interface BrandLockupProps {
  height?: number;
}

/** The logo mark followed by the word mark. */
export function BrandLockup({ height = 34 }: BrandLockupProps) {
  return (
    <span style={{ display: 'inline-flex', alignItems: 'center', gap: height * 0.3 }}>
      <img src={logoMark} alt="" width={height} height={height} style={{ display: 'block' }} />
      <span
        style={{ fontSize: height * 0.62, fontWeight: 900, letterSpacing: '0.13em', color: '#F2F4F8', lineHeight: 1 }}
      >
        ZOLVEX
      </span>
    </span>
  );
}
