// The install question as a request of the frame's confirmation dialog, and its drive picker slot.
import type { DriveInfo } from '../../foundation/records';
import type { ConfirmRequest, DiskChoice } from '../../frame/logic/frameState';
import type { Translate } from '../../i18n/translator';
import type { InstallQuestion } from '../logic/installPrompt';
import { DrivePicker } from './DrivePicker';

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

/** Draws the drives of an install question inside the confirmation dialog. */
export const installDisks = (t: Translate) =>
  function InstallDisks(disks: DiskChoice) {
    return <DrivePicker list={disks.list as DriveInfo[]} selected={disks.selected ?? ''} needed={disks.needed ?? 0} onPick={disks.onPick} t={t} />;
  };
