// The shell's request before a window goes (its close, a reload, the launcher's exit): every
// saved record of the window writes its pending changes, and the request is answered once
// each write has settled. The page is still whole then, so the writes go out as usual.
import { answerFinishSavesWith } from '../native/finishSaves';
import { flushAll } from './savedRecords';

export function answerShellSaveRequests(): void {
  answerFinishSavesWith(async () => {
    await flushAll({ leaving: false });
  });
}
