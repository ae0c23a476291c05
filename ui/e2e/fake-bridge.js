// Injected before the page loads: a stand-in for the shell's IPC bridge that
// records every call and answers the few commands the page reads at start.
(() => {
  const answers = { get_autostart: true, machine_fingerprint: null, running_game_ids: [] };
  const listeners = new Map();
  window.__fakeIpcCalls = [];
  window.__fakeIpcEmit = (event, payload) => (listeners.get(event) ?? []).forEach((handler) => handler(payload));
  window.__ZOLVEX_IPC__ = {
    invoke(cmd, args) {
      window.__fakeIpcCalls.push({ cmd, args: args ?? {} });
      return Promise.resolve(cmd in answers ? answers[cmd] : null);
    },
    listen(event, handler) {
      const list = listeners.get(event) ?? [];
      list.push(handler);
      listeners.set(event, list);
      return () => listeners.set(event, (listeners.get(event) ?? []).filter((h) => h !== handler));
    },
  };
})();
