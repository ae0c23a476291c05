// The install question as a request of the confirmation dialog, with the drive picker when it offers drives.
import type { ConfirmRequest } from '../../shared/confirm';
import { QUESTION_WIDTH, type InstallQuestion } from '../logic/installPrompt';
import { DrivePicker } from './DrivePicker';

export function installConfirmRequest(question: InstallQuestion): ConfirmRequest {
  return {
    title: question.title,
    body: question.body,
    okLabel: question.okLabel,
    onOk: question.onOk,
    ...(question.okBlocked && { okBlocked: question.okBlocked }),
    altLabel: question.extraLabel,
    onAlt: question.onExtra,
    width: question.drives ? QUESTION_WIDTH.withDrives : QUESTION_WIDTH.withoutDrives,
    ...(question.drives && { extra: <DrivePicker {...question.drives} /> }),
  };
}
