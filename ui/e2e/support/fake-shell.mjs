// The one fake of the shell's IPC bridge (window.__ZOLVEX_IPC__), for the Vitest tests
// (src/testing/fakeBridge.ts) and the e2e page (world.mjs injects `shellScript(answers)`
// before the page's own scripts).
//
// An answer, per command:
//   { value }                 the call resolves to value (a command without an answer: null)
//   { reject: 'sentence' }    the call fails with the shell's sentence
//   (args, cmd) => value      a function of the call's arguments; what it throws is the failure
//                             (in e2e tests the function runs in the test's own process)
//   [answer, answer, …]       used in turn, one per call, the last one repeating
//   { never: true }           never settles
//   { hold: true }            waits until release(cmd, { value } | { reject })
//
// The control, also on window.__fakeBridge:
//   calls                     every call in order: { cmd, args } (args as given, {} when none),
//                             with `at` (Date.now() of the call) as a property that deep
//                             comparisons skip
//   opened                    the addresses given to 'plugin:opener|open_url'
//   script(cmd, answer)       the command's answer from now on (a list starts again)
//   emit(event, payload)      delivers a native event to the page's listeners
//   listenerCount(event)
//   release(cmd, settled)     settles the held calls of cmd; answers how many there were

/** The answers the e2e page starts with: the shell of a machine without games running. */
export const SHELL_START_ANSWERS = {
  get_autostart: { value: true },
  machine_fingerprint: { value: null },
  running_game_ids: { value: [] },
};

/**
 * Installs the fake on `scope` (window). Kept free of anything outside its body: the e2e
 * page gets its source text. An answer { remote: id } is a test-process function, called
 * through scope.__fakeShellRemote(id, args, cmd) → { value } | { reject }.
 */
export function installFakeShell(scope, initialAnswers = {}) {
  const answers = { ...initialAnswers };
  const turns = new Map();
  const listeners = new Map();
  const calls = [];
  const opened = [];
  const held = new Map();

  const nextAnswer = (cmd) => {
    const entry = answers[cmd];
    if (!Array.isArray(entry)) return entry;
    const turn = turns.get(cmd) ?? 0;
    turns.set(cmd, turn + 1);
    return entry[Math.min(turn, entry.length - 1)];
  };

  const settle = (answer, cmd, args) => {
    if (answer === undefined || answer === null) return Promise.resolve(null);
    if (typeof answer === 'function') {
      try {
        return Promise.resolve(answer(args, cmd)).then((value) => value ?? null);
      } catch (failure) {
        return Promise.reject(failure);
      }
    }
    if ('remote' in answer) {
      return scope.__fakeShellRemote(answer.remote, args, cmd)
        .then((outcome) => ('reject' in outcome ? Promise.reject(outcome.reject) : outcome.value ?? null));
    }
    if (answer.never) return new Promise(() => {});
    if (answer.hold) {
      return new Promise((resolve, reject) => held.set(cmd, [...(held.get(cmd) ?? []), { resolve, reject }]));
    }
    if ('reject' in answer) return Promise.reject(answer.reject);
    return Promise.resolve(answer.value ?? null);
  };

  const control = {
    calls,
    opened,
    script(cmd, answer) {
      answers[cmd] = answer;
      turns.delete(cmd);
    },
    emit(event, payload) {
      for (const handler of listeners.get(event) ?? []) handler(payload);
    },
    listenerCount: (event) => (listeners.get(event) ?? []).length,
    release(cmd, settled) {
      const waiting = held.get(cmd) ?? [];
      held.delete(cmd);
      for (const call of waiting) {
        if ('reject' in settled) call.reject(settled.reject);
        else call.resolve(settled.value ?? null);
      }
      return waiting.length;
    },
  };

  scope.__fakeBridge = control;
  scope.__ZOLVEX_IPC__ = {
    invoke(cmd, args) {
      const call = { cmd, args: args ?? {} };
      Object.defineProperty(call, 'at', { value: Date.now(), enumerable: false });
      calls.push(call);
      if (cmd === 'plugin:opener|open_url') opened.push(call.args.url);
      return settle(nextAnswer(cmd), cmd, call.args);
    },
    listen(event, handler) {
      listeners.set(event, [...(listeners.get(event) ?? []), handler]);
      return () => listeners.set(event, (listeners.get(event) ?? []).filter((h) => h !== handler));
    },
  };
  return control;
}

/** Takes the fake off `scope` again. */
export function removeFakeShell(scope) {
  delete scope.__ZOLVEX_IPC__;
  delete scope.__fakeBridge;
}

/** The script text that installs the fake on window with these (JSON) answers. */
export function shellScript(answers) {
  return `(${installFakeShell.toString()})(window, ${JSON.stringify(answers)});`;
}
