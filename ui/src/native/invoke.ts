import { invoke, isDesktopApp } from './';

export { isDesktopApp };

export type CommandArgs = Record<string, unknown>;

/**
 * Calls a native command. Outside the shell it answers null at once and calls nothing.
 * Inside, a command error rejects with the command's sentence; the caller decides.
 */
export function invokeSafe(command: string, args?: CommandArgs): Promise<unknown> {
  if (!isDesktopApp()) return Promise.resolve(null);
  return invoke(command, args ?? {});
}

/** Calls a command where only success matters: true when it answered, false otherwise. */
export async function invokeVoid(command: string, args?: CommandArgs): Promise<boolean> {
  if (!isDesktopApp()) return false;
  try {
    await invoke(command, args ?? {});
    return true;
  } catch (error) {
    console.error(`[zolvex] ${command} failed`, error);
    return false;
  }
}
