// A scripted stand-in for the shell's IPC bridge, installed on window for one test.

/** The shape of the bridge the shell injects as window.__ZOLVEX_IPC__. */
interface IpcBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): () => void;
}

const globalScope = window as unknown as { __ZOLVEX_IPC__?: IpcBridge };

export type FakeHandler = (args: Record<string, unknown> | undefined) => unknown;

export interface FakeBridge {
  /** Every call in order, with its arguments as given. */
  calls: { cmd: string; args: Record<string, unknown> | undefined }[];
  /** Delivers a payload to every listener of the event. */
  emit(event: string, payload: unknown): void;
  listenerCount(event: string): number;
}

/**
 * Installs the fake bridge. A handler's return value is the answer; a handler that
 * throws a string rejects the call with it. Commands without a handler answer null.
 */
export function installFakeBridge(handlers: Record<string, FakeHandler> = {}): FakeBridge {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const calls: FakeBridge['calls'] = [];
  const ipc: IpcBridge = {
    invoke(cmd, args) {
      calls.push({ cmd, args });
      try {
        return Promise.resolve(handlers[cmd] ? handlers[cmd](args) : null);
      } catch (error) {
        return Promise.reject(error);
      }
    },
    listen(event, handler) {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => set.delete(handler);
    },
  };
  globalScope.__ZOLVEX_IPC__ = ipc;
  return {
    calls,
    emit: (event, payload) => listeners.get(event)?.forEach((handler) => handler(payload)),
    listenerCount: (event) => listeners.get(event)?.size ?? 0,
  };
}

export function removeFakeBridge(): void {
  delete globalScope.__ZOLVEX_IPC__;
}
