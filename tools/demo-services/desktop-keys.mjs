// The demo bridge's key actions on its desktop feed ("/overlay/desktop"), sent on demand:
// a test endpoint of the demo only, so that a journey or a benchmark can make the
// launcher press keys. Each message is written at its planned time (count messages at
// perSecond), and the monotonic time of each write is kept, in nanoseconds.
//   const keys = desktopKeys((data) => bridge.push('desktop', data));
//   keys.send({ messages: [{ combo: ['a'], ... }], count: 1000, perSecond: 50 });
//   keys.log() → { sent: [{ seq, combo, plannedNs, writtenNs, delivered }], pending }
const FIELDS = { type: 'keys', combo: ['space'], holdMs: 40, repeat: 1, gapMs: 60, targetProcess: null, ruleId: 'demo-rule', ruleName: 'Demo key action' };

export function desktopKeys(push) {
  let sent = [];
  let pending = 0;
  const timers = new Set();

  /** Schedules the messages; message i is messages[i % length] over the demo's defaults. */
  function send({ messages = [{}], count = 1, perSecond = 50 } = {}) {
    const list = Array.isArray(messages) && messages.length > 0 ? messages : [{}];
    const total = Math.max(0, Math.min(100_000, Math.floor(Number(count) || 0)));
    const spacingMs = 1000 / Math.max(0.1, Number(perSecond) || 50);
    const startMs = performance.now();
    const startNs = process.hrtime.bigint();
    pending += total;
    const first = sent.length;
    const writeAt = (i) => {
      const message = { ...FIELDS, ...list[i % list.length] };
      const writtenNs = process.hrtime.bigint();
      const delivered = push(message);
      const plannedNs = startNs + BigInt(Math.round(i * spacingMs * 1e6));
      sent.push({ seq: first + i, combo: message.combo, plannedNs: String(plannedNs), writtenNs: String(writtenNs), delivered });
      pending -= 1;
    };
    for (let i = 0; i < total; i += 1) {
      const timer = setTimeout(() => {
        timers.delete(timer);
        writeAt(i);
      }, Math.max(0, startMs + i * spacingMs - performance.now()));
      timers.add(timer);
    }
    return { queued: total };
  }

  return {
    send,
    log: () => ({ sent, pending }),
    clear() {
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
      sent = [];
      pending = 0;
    },
    close() {
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
    },
  };
}
