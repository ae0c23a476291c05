// A small on/off switch with its label beside it (the stream tools' editors): a button with
// the switch role, named by the label it shows, or by `label` alone when `labelHidden`.
import { THEME } from '../theme/theme';

export interface ToggleProps {
  label: string;
  checked: boolean;
  onChange(on: boolean): void;
  /** Only the track is drawn; the label still names the switch. */
  labelHidden?: boolean;
}

export function Toggle({ label, checked, onChange, labelHidden = false }: ToggleProps) {
  return (
    <button type="button" role="switch" aria-checked={checked} aria-label={labelHidden ? label : undefined} onClick={() => onChange(!checked)}
      style={{ display: 'inline-flex', alignItems: 'center', gap: 8, background: 'transparent', border: 'none', color: THEME.text, cursor: 'pointer', padding: 0, fontSize: 13, textAlign: 'start' }}>
      <span aria-hidden="true" style={{ width: 34, height: 20, borderRadius: 10, background: checked ? THEME.accent : THEME.lineStrong, position: 'relative', flex: 'none' }}>
        <span style={{ position: 'absolute', top: 3, insetInlineStart: checked ? 17 : 3, width: 14, height: 14, borderRadius: 7, background: '#fff' }} />
      </span>
      {!labelHidden && label}
    </button>
  );
}
