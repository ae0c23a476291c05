// Injected before the page loads: a stand-in for the shell's IPC bridge.
// The test scripts it through window.__fakeBridge (support/page.mjs wraps this):
//   script(cmd, answer)   answer = { value } | { reject: 'sentence' } | { never: true }
//   calls                 every call in order: { cmd, args, at } (at: Date.now())
//   opened                every address the opener was asked to open (script
//                         'plugin:opener|open_url' with a rejection to make it fail)
//   emit(event, payload)  delivers a native event to the page's listeners
//   release(cmd, answer)  settles the calls held by the answer { hold: true } with
//                         answer ({ value } | { reject }); later calls are held again
// Answers given before the page loads come from window.__fakeBridgeScript.
// A command without an answer resolves to null.
(() => {
  const answers = {
    get_autostart: { value: true },
    machine_fingerprint: { value: null },
    running_game_ids: { value: [] },
    ...(window.__fakeBridgeScript ?? {}),
  };
  const listeners = new Map();
  const calls = [];
  const opened = [];
  const held = new Map();

  const answer = (cmd) => {
    const scripted = answers[cmd] ?? { value: null };
    if (scripted.never) return new Promise(() => {});
    if (scripted.hold) {
      return new Promise((resolve, reject) => held.set(cmd, [...(held.get(cmd) ?? []), { resolve, reject }]));
    }
    if ('reject' in scripted) return Promise.reject(scripted.reject);
    return Promise.resolve(scripted.value ?? null);
  };

  window.__fakeBridge = {
    calls,
    opened,
    script(cmd, scripted) {
      answers[cmd] = scripted;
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
  // Older names, kept for the first page checks.
  window.__fakeIpcCalls = calls;
  window.__fakeIpcEmit = window.__fakeBridge.emit;

  window.__ZOLVEX_IPC__ = {
    invoke(cmd, args) {
      calls.push({ cmd, args: args ?? {}, at: Date.now() });
      if (cmd === 'plugin:opener|open_url') opened.push(args?.url);
      return answer(cmd);
    },
    listen(event, handler) {
      listeners.set(event, [...(listeners.get(event) ?? []), handler]);
      return () => listeners.set(event, (listeners.get(event) ?? []).filter((h) => h !== handler));
    },
  };
})();
