// The creator forms' pieces: the field look and the main button of a form.
import type { CSSProperties } from 'react';
import { PrimaryButton as FramePrimaryButton } from '../../components/PrimaryButton';
import { inputStyle } from '../../components/inputStyle';

/** Inputs, selects and text areas of the creator forms. */
export const fieldStyle: CSSProperties = { ...inputStyle, height: undefined, minHeight: 40, padding: '9px 12px', fontFamily: 'inherit' };

/** A form's send button at its own width. */
export function PrimaryButton({ label, action, disabled }: { label: string; action: () => void; disabled: boolean }) {
  return <FramePrimaryButton label={label} action={action} disabled={disabled} full={false} />;
}
