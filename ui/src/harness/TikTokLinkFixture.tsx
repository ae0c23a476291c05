import { useState } from 'react';
import { saveSession, type Session } from '../account/logic/session';
import { TikTokLink } from '../account/screens/TikTokLink';
import type { SessionUpdate } from '../account/useSession';
import type { HarnessContext } from './types';

/** TikTokLink over a fixture session, saved like the main window saves it; each change is recorded. */
export function TikTokLinkFixture({ session: initial, context }: { session: Session; context: HarnessContext }) {
  const [session, setSession] = useState(initial);
  const changed = context.record('sessionChange');
  const change = (update: SessionUpdate) => {
    const next = update(session);
    saveSession(next);
    setSession(next);
    changed(next);
  };
  return (
    <div style={{ maxWidth: 520, margin: '40px auto', padding: 22 }}>
      <TikTokLink session={session} onSessionChange={change} />
    </div>
  );
}
