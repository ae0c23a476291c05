// The stream-tools configuration as the window's saved record: every writer of it (the
// workspace and its tool screens, the quick control panel, the mini panel) edits this one.
import { savedRecord } from '../../shared/savedRecords';
import { OverlayConfigSchema, type OverlayConfig } from '../config';
import { handshakeAgain } from './handshake';
import { isTokenRefused } from './overlayError';
import { loadOverlayConfig, saveOverlayConfig, type OverlayConfigAnswer } from './operations';

export const CONFIG_RECORD = 'overlay-config';
/** The delay of the workspace's (and the page's quick control panel's) writes. */
export const CONFIG_SAVE_DELAY_MS = 500;
/** The delay of the mini window's writes. */
export const MINI_SAVE_DELAY_MS = 300;

/** The stored record did not pass the check: it is not written over from here. */
export class StoredRecordReplaced extends Error {
  override name = 'StoredRecordReplaced';
}

/** Null when the record passes the check the page applies when reading it, else the first fault. */
export function configFault(record: OverlayConfig): string | null {
  const parsed = OverlayConfigSchema.safeParse(record);
  if (parsed.success) return null;
  const issue = parsed.error.issues[0];
  return `${issue.path.join('.')}: ${issue.message}`;
}

type AnswerListener = (answer: OverlayConfigAnswer) => void;
const answerListeners = new Set<AnswerListener>();
const heard = (answer: OverlayConfigAnswer) => {
  for (const listener of [...answerListeners]) listener(answer);
  return answer;
};

/** Hears every answer of the configuration (its scene links and network come with it). */
export function onConfigAnswer(listener: AnswerListener): () => void {
  answerListeners.add(listener);
  return () => void answerListeners.delete(listener);
}

/** The window's configuration record; the first caller's delay is the window's. */
export function overlayConfigRecord(delayMs: number = CONFIG_SAVE_DELAY_MS) {
  return savedRecord<OverlayConfig>(CONFIG_RECORD, () => ({
    delayMs,
    peer: {
      async read({ forWrite }) {
        const answer = heard(await loadOverlayConfig());
        if (forWrite && answer.configReplaced) throw new StoredRecordReplaced('stored record replaced');
        return answer.config;
      },
      async write(record) {
        return heard(await saveOverlayConfig(record)).config;
      },
    },
    check: configFault,
    isUnauthorized: isTokenRefused,
    reconnect: async () => void (await handshakeAgain()),
  }));
}
