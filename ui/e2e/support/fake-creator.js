// Injected after the fake shell bridge: the creator commands answered from
// window.__fakeCreatorScript = { connect, apply, routes: { 'GET /path': answer | [answers] } }
// (see fake-creator.mjs). creator_request is answered by its method and path
// (the query left off); every creator call is logged with its arguments in
// window.__fakeCreator.requests. An unscripted route answers 404. As on the
// native side, a connect that answers a status with a key holds that key until
// creator_disconnect, and creator_apply fails without one.
(() => {
  const script = window.__fakeCreatorScript ?? {};
  const used = new Map();
  const requests = [];
  const pick = (name, entry) => {
    if (!Array.isArray(entry)) return entry;
    const index = used.get(name) ?? 0;
    used.set(name, index + 1);
    return entry[Math.min(index, entry.length - 1)];
  };
  const held = [];
  const settle = (answer) => {
    if (!answer) return Promise.resolve(null);
    if (answer.hold) return new Promise((resolve, reject) => held.push({ resolve, reject }));
    if ('reject' in answer) return Promise.reject(answer.reject);
    return Promise.resolve(answer.value ?? null);
  };
  const EMPTY = { connected: false, has_key: false, key_error: null, not_agency: false };
  let keyHeld = false;
  const answerOf = (cmd, args) => {
    if (cmd === 'creator_set_language') return { value: null };
    if (cmd === 'creator_disconnect') {
      keyHeld = false;
      return { value: EMPTY };
    }
    if (cmd === 'creator_connect') {
      const answer = pick('connect', script.connect ?? { value: { connected: true, has_key: true, key_error: null, not_agency: false } });
      if (answer && !answer.hold && !('reject' in answer)) keyHeld = answer.value?.has_key === true;
      return answer;
    }
    if (cmd === 'creator_apply') {
      if (!keyHeld) return { reject: 'this launcher has no application key yet' };
      return pick('apply', script.apply ?? { value: { status: 200, body: { success: true } } });
    }
    const route = `${args.method} ${String(args.path).split('?')[0]}`;
    return pick(route, (script.routes ?? {})[route] ?? { value: { status: 404, body: { success: false, error: `nothing at ${route}` } } });
  };
  window.__fakeCreator = {
    requests,
    /** Settles the held calls with { value } or { reject }. */
    release(answer) {
      for (const call of held.splice(0)) {
        if ('reject' in answer) call.reject(answer.reject);
        else call.resolve(answer.value ?? null);
      }
    },
    script(route, answer) {
      script.routes = { ...(script.routes ?? {}), [route]: answer };
      used.delete(route);
    },
  };
  const shell = window.__ZOLVEX_IPC__;
  if (!shell) return;
  const invoke = shell.invoke.bind(shell);
  shell.invoke = (cmd, args) => {
    if (!String(cmd).startsWith('creator_')) return invoke(cmd, args);
    requests.push({ cmd, args: args ?? {}, at: Date.now() });
    return settle(answerOf(cmd, args ?? {}));
  };
})();
