// The shell's updater: the offered release from the configured feed, its
// download and its installation (the shell installs only a verified release).
import { invokePlugin, type Offer } from './pluginCommands';

export type { Offer };

export type DownloadEvent =
  | { event: 'Started'; data: { contentLength?: number } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished' };


export class Update {
  readonly version: string;
  readonly currentVersion: string;
  readonly body: string;
  readonly date: string;

  constructor(offer: Offer) {
    this.version = offer.version;
    this.currentVersion = offer.currentVersion;
    this.body = offer.notes;
    this.date = offer.date;
  }

  /** Downloads the release; rejects with the shell's sentence. */
  async download(onEvent?: (event: DownloadEvent) => void): Promise<void> {
    await invokePlugin('plugin:updater|download', { version: this.version });
    onEvent?.({ event: 'Finished' });
  }

  /** Installs the downloaded release; rejects when it is not verified. */
  install(): Promise<void> {
    return invokePlugin('plugin:updater|install', { version: this.version }).then(() => undefined);
  }

  /** Releases the shell's handle of this offer. */
  close(): Promise<void> {
    return invokePlugin('plugin:resources|close', {}).then(() => undefined);
  }
}

/** The release offered by the feed when it is newer than this launcher, else null; rejects when the feed cannot be reached. */
export async function check(): Promise<Update | null> {
  const offer = await invokePlugin('plugin:updater|check', {});
  return offer ? new Update(offer) : null;
}
