import { useGlide } from '../../components/useGlide';
import { THEME } from '../../theme/theme';

export interface ProgressBarProps {
  pct: number;
  height?: number;
  label?: string;
}

const clampPercent = (pct: number) => (Number.isFinite(pct) ? Math.min(100, Math.max(0, pct)) : 0);

/** A thin bar with the accent gradient; a width change of two points or more glides over 400 ms. */
export function ProgressBar({ pct, height = 5, label }: ProgressBarProps) {
  const shown = clampPercent(pct);
  const glide = useGlide(shown);
  return (
    <div
      role="progressbar"
      aria-valuenow={Math.round(shown)}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-label={label}
      style={{ height, borderRadius: height, background: THEME.line, overflow: 'hidden' }}
    >
      <div
        style={{
          width: `${shown}%`,
          height: '100%',
          borderRadius: height,
          background: 'linear-gradient(90deg,#557DCE,#6653A9)',
          transition: glide ? 'width 400ms var(--zl-ease)' : 'none',
        }}
      />
    </div>
  );
}
