// The install question as a request of the frame's confirmation dialog.
import type { ConfirmRequest } from '../../frame/logic/frameState';
import type { InstallQuestion } from '../logic/installPrompt';

export function installConfirmRequest(question: InstallQuestion): ConfirmRequest {
  return {
    title: question.title,
    body: question.body,
    okLabel: question.okLabel,
    onOk: question.onOk,
    altLabel: question.extraLabel,
    onAlt: question.onExtra,
    ...(question.drives && { disks: question.drives }),
  };
}
