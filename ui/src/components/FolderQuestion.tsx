// The page's own folder question: the confirmation dialog with a text field, for when the
// shell has no folder dialog to offer.
import { useState, type KeyboardEvent } from 'react';
import type { ConfirmRequest } from '../shared/confirm';
import { FONT_MONO } from '../theme/theme';
import { inputStyle } from './inputStyle';

/** A question whose OK answers the typed folder and whose every other close answers null. */
export function folderQuestion(title: string, value: string, okLabel: string, answer: (folder: string | null) => void): ConfirmRequest {
  const typed = { current: value };
  return {
    title,
    okLabel,
    onOk: () => answer(typed.current),
    onCancel: () => answer(null),
    extra: <FolderField label={title} initial={value} onValue={(text) => void (typed.current = text)} />,
  };
}

function FolderField({ label, initial, onValue }: { label: string; initial: string; onValue(text: string): void }) {
  const [value, setValue] = useState(initial);
  // Enter presses the dialog's OK button, as in a form.
  const submit = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    event.currentTarget.closest('[role="dialog"]')?.querySelector<HTMLButtonElement>('[data-confirm-ok]')?.click();
  };
  return (
    <input
      type="text"
      data-folder-field
      aria-label={label}
      dir="ltr"
      spellCheck={false}
      value={value}
      onChange={(event) => {
        setValue(event.target.value);
        onValue(event.target.value);
      }}
      onKeyDown={submit}
      style={{ ...inputStyle, boxSizing: 'border-box', fontFamily: FONT_MONO, fontSize: 13 }}
    />
  );
}
