import { Icon } from '../../components/Icon';
import { PrimaryButton } from '../../components/PrimaryButton';
import { THEME } from '../../theme/theme';

export interface EmptyStateProps {
  icon: string;
  title: string;
  body: string;
  actionLabel?: string;
  onAction?: () => void;
}

/** A centred icon tile, a title, a short body and an optional button. */
export function EmptyState({ icon, title, body, actionLabel, onAction }: EmptyStateProps) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', textAlign: 'center', gap: 12, padding: '56px 24px' }}>
      <div
        style={{
          width: 64,
          height: 64,
          borderRadius: 18,
          display: 'grid',
          placeItems: 'center',
          background: THEME.raised,
          border: `1px solid ${THEME.line}`,
          color: THEME.accent2,
        }}
      >
        <Icon name={icon} size={30} />
      </div>
      <h3 style={{ margin: 0, fontSize: 18, fontWeight: 700, color: THEME.text }}>{title}</h3>
      {body !== '' && <p style={{ margin: 0, maxWidth: 400, fontSize: 13.5, lineHeight: 1.5, color: THEME.dim }}>{body}</p>}
      {actionLabel && (
        <div style={{ marginTop: 6 }}>
          <PrimaryButton label={actionLabel} action={onAction} full={false} />
        </div>
      )}
    </div>
  );
}
