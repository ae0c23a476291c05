// Types of fake-shell.mjs for the Vitest tests.
export type ShellArgs = Record<string, unknown>;
export type ShellFunction = (args: ShellArgs, cmd: string) => unknown;
export type ShellAnswer =
  | { value: unknown }
  | { reject: unknown }
  | { never: true }
  | { hold: true }
  | ShellFunction;
/** One answer, or answers used in turn whose last one repeats. */
export type ShellScript = ShellAnswer | ShellAnswer[];

export interface ShellCall {
  cmd: string;
  args: ShellArgs;
  /** Date.now() of the call (skipped by deep comparisons). */
  readonly at: number;
}

export interface FakeShell {
  calls: ShellCall[];
  opened: string[];
  script(cmd: string, answer: ShellScript): void;
  emit(event: string, payload: unknown): void;
  listenerCount(event: string): number;
  release(cmd: string, settled: { value: unknown } | { reject: unknown }): number;
}

export declare const SHELL_START_ANSWERS: Record<string, ShellScript>;
export declare function installFakeShell(scope: object, answers?: Record<string, ShellScript>): FakeShell;
export declare function removeFakeShell(scope: object): void;
export declare function shellScript(answers: Record<string, unknown>): string;
