import { useState } from 'react';
import { THEME } from '../../theme/theme';

export interface ProgressBarProps {
  pct: number;
  height?: number;
  label?: string;
}

/**
 * A move of at least this many points glides; a smaller one (a running download's steady
 * report, four a second) lands at once: gliding every report would keep the bar repainting
 * every frame for as long as the download runs, for a move of a pixel or two.
 */
export const GLIDE_FROM_POINTS = 2;

const clampPercent = (pct: number) => (Number.isFinite(pct) ? Math.min(100, Math.max(0, pct)) : 0);

/** Whether the bar's latest move glides; kept until the next move. */
function useGlide(shown: number): boolean {
  const [last, setLast] = useState({ pct: shown, glide: false });
  if (last.pct === shown) return last.glide;
  const glide = Math.abs(shown - last.pct) >= GLIDE_FROM_POINTS;
  setLast({ pct: shown, glide });
  return glide;
}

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
