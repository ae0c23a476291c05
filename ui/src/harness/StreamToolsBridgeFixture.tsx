// A test rig for the event-bridge client: handshake, a call of each token kind and the live feed.
import { useState } from 'react';
import { PrimaryButton } from '../components/PrimaryButton';
import { bridgeHandshake, errorText, loadOverlayState, reliability, useLiveFeed } from '../streamtools/bridge';
import { THEME } from '../theme/theme';
import type { HarnessContext } from './types';

const card = { background: THEME.card, border: `1px solid ${THEME.line}`, borderRadius: THEME.radius, padding: 16 } as const;

export function StreamToolsBridgeFixture({ context }: { context: HarnessContext }) {
  const { t } = context;
  const [shaken, setShaken] = useState(false);
  const [outcome, setOutcome] = useState('');
  const live = useLiveFeed(shaken);

  const run = (what: string, call: () => Promise<string>) => () => {
    call().then(
      (text) => setOutcome(`${what}: ${text}`),
      (failure: unknown) => setOutcome(`${what}: ${errorText(t, failure)}`),
    );
  };

  return (
    <main className="zl-stage" style={{ minHeight: '100%', padding: 24, display: 'flex', flexDirection: 'column', gap: 16, color: THEME.text }}>
      <div style={{ display: 'flex', gap: 12, width: 720 }}>
        <PrimaryButton full={false}
          label="Handshake"
          action={run('handshake', async () => {
            const handshake = await bridgeHandshake();
            setShaken(true);
            return `port ${handshake.httpPort}`;
          })}
        />
        <PrimaryButton full={false} label="Load state" action={run('state', async () => `${(await loadOverlayState()).clients} overlay`)} />
        <PrimaryButton full={false}
          label="Reliability"
          action={run('reliability', async () => String((await reliability()).connection ? 'connected' : 'no connection'))}
        />
      </div>
      <output data-testid="outcome" style={{ ...card, width: 720 }}>{outcome}</output>
      <section style={{ ...card, width: 720 }}>
        <div data-testid="feed-connected">{live.connected ? 'feed connected' : 'feed closed'}</div>
        <ul data-testid="feed" style={{ margin: 0, paddingInlineStart: 20 }}>
          {live.feed.map((item) => (
            <li key={item.id} data-kind={item.kind} data-tone={item.tone}>
              {item.kind}: {item.what}
              {item.detail ? ` — ${item.detail}` : ''}
            </li>
          ))}
        </ul>
      </section>
    </main>
  );
}
