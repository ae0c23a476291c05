import { THEME } from '../../theme/theme';
import type { InstallQuestion } from '../logic/installPrompt';
import { DrivePicker } from './DrivePicker';

export interface InstallPromptProps {
  question: InstallQuestion;
}

/** The install question's content inside the confirm dialog: sizes, target folder and the drives. */
export function InstallPrompt({ question }: InstallPromptProps) {
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <p style={{ margin: 0, whiteSpace: 'pre-line', fontSize: 13.5, lineHeight: 1.5, color: THEME.dim, overflowWrap: 'anywhere' }}>{question.body}</p>
      {question.drives && <DrivePicker {...question.drives} />}
    </div>
  );
}
