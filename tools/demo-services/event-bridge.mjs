// The demo's event bridge: the e2e fake bridge on its own port, plus the status
// document the launcher reads (a TikTok provider with a connected room and the
// count of events sent), a stream that sends a gift, a like and a follow in turn
// every few seconds (setEventRate changes the pace: events a second, 0 for none), and POST /shutdown, after which the listener closes and opens
// again about a second later, as a restarting bridge would. Key actions go out on its
// desktop feed on demand (desktop-keys.mjs); the stream tools find a stored configuration,
// counters and test events (stream-tools.mjs). restartWithNewToken() is the restart of a new
// run of the bridge: the listener closes, and opens again with a new token, so that what
// still holds the old one is answered 401 until it shakes hands again.
import { start as startFakeBridge } from '../../ui/e2e/support/fake-event-bridge.mjs';
import { desktopKeys } from './desktop-keys.mjs';
import { demoRehearsalAndReports } from './rehearsal-reports.mjs';
import { demoStreamTools } from './stream-tools.mjs';
import { demoOverlayMedia } from './overlay-media.mjs';
import { demoVoice } from './voice.mjs';

const EVENTS = [
  { kind: 'gift', text: 'sent a Rose', user: { name: 'demo_fan_rosa' } },
  { kind: 'like', text: 'liked the LIVE', user: { name: 'demo_fan_kai' } },
  { kind: 'follow', text: 'followed you', user: { name: 'demo_fan_mira' } },
];

export async function startDemoBridge({ port, allowOrigin, eventIntervalMs = 3000, restartAfterMs = 1000 }) {
  let received = 0;
  let lastEventAt = null;
  let restarts = 0;
  const bridge = await startFakeBridge({ port, allowOrigin });
  const keys = desktopKeys((data) => bridge.push('desktop', data));
  const tools = demoStreamTools({ bridge });
  demoOverlayMedia({ bridge });
  demoVoice({ bridge });
  const reports = demoRehearsalAndReports({ bridge });

  const status = () => ({
    providerId: 'tiktok',
    provider: { state: 'connected', roomId: 'demo-room-7301', lastEventAt },
    connectedGames: 0,
    pipeline: { received },
  });
  bridge.script('/status', () => ({ json: status() }));
  bridge.script('/shutdown', ({ method }) => {
    if (method !== 'POST') return { status: 405, json: { error: 'POST only' } };
    restarts += 1;
    // After the answer has gone out.
    setTimeout(() => bridge.restart(restartAfterMs).catch(() => {}), 20);
    return { json: { ok: true } };
  });

  const sendNext = () => {
    const alert = EVENTS[received % EVENTS.length];
    received += 1;
    lastEventAt = Date.now();
    tools.count(alert.kind);
    bridge.push('stream', { type: 'alert', alert });
  };
  let timer = setInterval(sendNext, eventIntervalMs);
  const setEventRate = (perSecond) => {
    clearInterval(timer);
    timer = perSecond > 0 ? setInterval(sendNext, 1000 / perSecond) : undefined;
  };

  return {
    url: bridge.url,
    controlUrl: bridge.controlUrl,
    status,
    restarts: () => restarts,
    setEventRate,
    setVerdictSpoiled: reports.setVerdictSpoiled,
    desktopClients: () => bridge.clients('desktop'),
    token: () => bridge.token(),
    /** Closes, takes a new token and listens again after `afterMs`; resolves once it listens. */
    async restartWithNewToken(afterMs = restartAfterMs) {
      restarts += 1;
      bridge.rotateToken();
      await bridge.restart(afterMs);
      return bridge.token();
    },
    keys,
    fake: bridge,
    async close() {
      clearInterval(timer);
      keys.close();
      await bridge.close();
    },
  };
}
