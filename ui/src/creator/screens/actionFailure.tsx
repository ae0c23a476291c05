import type { ReactNode } from 'react';
import type { CreatorResult } from '../logic/creatorResult';
import { ForeignText } from './pieces';

/** The failure text of a pane's action: the backend's message, else the pane's own sentence. */
export function actionFailure(result: CreatorResult<unknown>, fallback: string): ReactNode {
  return result.kind === 'error' && result.message !== null ? <ForeignText>{result.message}</ForeignText> : fallback;
}
