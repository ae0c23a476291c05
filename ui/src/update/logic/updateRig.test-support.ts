// A scriptable set of update-client dependencies that logs every effect in order.
import { vi } from 'vitest';
import type { ReleaseInfo } from './releaseInfo';
import type { UpdateClientDeps, UpdaterEvent, UpdaterHandle } from './updateClient';

export interface RigOptions {
  desktop?: boolean;
  /** The offered version, null for none, or an Error to make the check reject. */
  offer?: string | null | Error;
  release?: Partial<ReleaseInfo>;
  nativeFails?: boolean;
  ready?: boolean | null;
  /** Events the shell updater's download sends, or a sentence it rejects with. */
  updaterEvents?: UpdaterEvent[] | string;
}

export function updateRig(options: RigOptions = {}) {
  const log: string[] = [];
  let progress: ((p: { received: number; total: number }) => void) | null = null;
  let offer = options.offer === undefined ? '9.9.9' : options.offer;
  let ready = options.ready ?? false;
  const handle = (version: string): UpdaterHandle => ({
    version,
    body: 'Faster installs.',
    date: '2026-12-01',
    async download(onEvent) {
      log.push('updater download');
      const events = options.updaterEvents ?? [{ event: 'Finished' }];
      if (typeof events === 'string') throw events;
      events.forEach((event) => onEvent?.(event));
    },
    async install() {
      log.push('updater install');
    },
  });
  const deps: UpdateClientDeps = {
    isDesktop: () => options.desktop ?? true,
    check: vi.fn(async () => {
      log.push('check');
      if (offer instanceof Error) throw 'Could not reach the update feed.';
      return offer === null ? null : handle(offer);
    }),
    fetchReleaseInfo: vi.fn(async () => ({ size: 100, url: 'https://h/u', signature: 'sig', mandatory: true, ...options.release })),
    downloadNative: vi.fn(async (url: string, size: number, signature: string) => {
      log.push(`native download ${url} ${size} ${signature}`);
      if (options.nativeFails) throw 'The download did not finish.';
      ready = options.ready ?? true;
    }),
    updateReady: vi.fn(async () => (log.push('ready?'), ready)),
    installNative: vi.fn(async () => void log.push('native install')),
    stopBridge: vi.fn(async () => void log.push('stop bridge')),
    relaunch: vi.fn(async () => void log.push('relaunch')),
    onUpdateProgress: (callback) => {
      progress = callback;
      log.push('subscribe');
      return () => {
        progress = null;
        log.push('unsubscribe');
      };
    },
  };
  return {
    deps,
    log,
    /** Sends an update-progress payload to the current subscriber. */
    emitProgress: (received: number, total: number) => progress?.({ received, total }),
    setOffer: (value: string | null | Error) => (offer = value),
  };
}
