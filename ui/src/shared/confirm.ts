// A question of the confirmation dialog: its texts and actions, and what an area adds
// between the body and the buttons (the install question's drive picker).
import type { ReactNode } from 'react';

export interface ConfirmRequest {
  title: string;
  body?: string;
  okLabel?: string;
  onOk?: () => void;
  /** When given, the OK button is disabled with this reason beside it. */
  okBlocked?: string;
  altLabel?: string;
  onAlt?: () => void;
  /** Runs when the dialog closes by Cancel, Escape or a press outside it. */
  onCancel?: () => void;
  /** Shown under the body; the dialog takes `width` when given. */
  extra?: ReactNode;
  width?: number;
}

/** The dialog's width when the request names none. */
export const CONFIRM_WIDTH = 436;
