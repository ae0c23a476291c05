import { FONT_MONO, THEME } from '../../theme/theme';
import { isolateRtlRuns } from './bidi';
import { ProgressBar } from './ProgressBar';

export interface ProgressRowProps {
  primary: string;
  secondary: string;
  pct: number;
  height?: number;
  label?: string;
}

/** The two progress texts above a bar; the texts run left to right in every language. */
export function ProgressRow({ primary, secondary, pct, height, label }: ProgressRowProps) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
      <div
        dir="ltr"
        style={{ display: 'flex', flexWrap: 'wrap', columnGap: 12, rowGap: 2, fontFamily: FONT_MONO, fontSize: 11.5 }}
      >
        <span style={{ color: THEME.text, whiteSpace: 'nowrap' }}>{isolateRtlRuns(primary)}</span>
        <span style={{ color: THEME.faint, whiteSpace: 'nowrap', marginLeft: 'auto' }}>{isolateRtlRuns(secondary)}</span>
      </div>
      <ProgressBar pct={pct} height={height} label={label} />
    </div>
  );
}
