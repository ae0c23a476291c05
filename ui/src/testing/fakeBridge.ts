// The fake shell bridge for Vitest: the one fake of e2e/support/fake-shell.mjs, installed
// on window for one test. An answer per command: { value }, { reject: 'sentence' }, a
// function of the call's arguments (what it throws is the failure), a list used in turn
// whose last one repeats, { never: true } or { hold: true } (see fake-shell.mjs).
import {
  installFakeShell,
  removeFakeShell,
  type FakeShell,
  type ShellFunction,
  type ShellScript,
} from '../../e2e/support/fake-shell.mjs';

export type { FakeShell, ShellCall, ShellScript } from '../../e2e/support/fake-shell.mjs';

/** A command answered by a function of its arguments. */
export type FakeHandler = ShellFunction;

export type FakeBridge = FakeShell;

/** Installs the fake bridge with these answers; a command without one answers null. */
export function installFakeBridge(answers: Record<string, ShellScript> = {}): FakeBridge {
  return installFakeShell(window, answers);
}

export function removeFakeBridge(): void {
  removeFakeShell(window);
}
