// A card to press: a path to choose or a want to switch on and off.
import { Icon } from '../../../components/Icon';
import { THEME } from '../../../theme/theme';

export interface ChoiceCardProps {
  icon: string;
  title: string;
  text: string;
  on: boolean;
  onPress(): void;
}

export function ChoiceCard({ icon, title, text, on, onPress }: ChoiceCardProps) {
  return (
    <button type="button" aria-pressed={on} onClick={onPress}
      style={{ display: 'flex', gap: 10, alignItems: 'flex-start', textAlign: 'start', padding: 12, borderRadius: 12, cursor: 'pointer',
        background: on ? 'rgba(91,127,224,0.14)' : THEME.surface, border: `1px solid ${on ? THEME.accent : THEME.line}`, color: THEME.text }}>
      <Icon name={icon} size={22} style={{ color: on ? THEME.accent2 : THEME.dim, flex: 'none' }} />
      <span style={{ display: 'flex', flexDirection: 'column', gap: 4 }}>
        <span style={{ fontSize: 14, fontWeight: 700 }}>{title}</span>
        <span style={{ fontSize: 12, color: THEME.dim, lineHeight: 1.45 }}>{text}</span>
      </span>
    </button>
  );
}
