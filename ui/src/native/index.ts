// The page's client of the desktop shell. The shell injects window.__ZOLVEX_IPC__
// at document start; in a plain browser it is absent.

export type Unlisten = () => void;

export interface ZolvexIpc {
  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Unlisten;
}

declare global {
  interface Window {
    __ZOLVEX_IPC__?: ZolvexIpc;
  }
}

function bridge(): ZolvexIpc | undefined {
  return typeof window === 'undefined' ? undefined : window.__ZOLVEX_IPC__;
}

/** True when the page runs inside the desktop shell. */
export function isDesktopApp(): boolean {
  return bridge() !== undefined;
}

/** Calls a native or plugin command; rejects with the command's error sentence. */
export function invoke(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const ipc = bridge();
  if (!ipc) return Promise.reject('The desktop shell is not available.');
  return ipc.invoke(cmd, args);
}

/** Subscribes to a native event; outside the shell nothing is subscribed. */
export function listen(event: string, handler: (payload: unknown) => void): Unlisten {
  const ipc = bridge();
  if (!ipc) return () => {};
  return ipc.listen(event, handler);
}
