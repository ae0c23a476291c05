// The website sign-in's pairing: a code asked for and the website opened, then the sign-in
// collected by polling until it comes, fails or the code expires.
import { useEffect, useRef, useState } from 'react';
import type { Translate } from '../i18n/translator';
import { GAME_HOST } from '../shared/config';
import { openExternal } from '../shared/openExternal';
import { pairCollect, pairStart } from './logic/endpoints';
import { linkAddress, PAIR_POLL_MS, pairingExpired } from './logic/pairing';
import { browserSession, type Session } from './logic/session';

export type Pairing =
  | { kind: 'idle'; error: string }
  | { kind: 'starting' }
  | { kind: 'waiting'; code: string; pollToken: string; expiresIn?: number; startedAt: number; opened: boolean };

/** The pairing under way: a code shown and polled for until the website signs it in, or it expires. */
export function useBrowserPairing(onSignedIn: (session: Session) => void, t: Translate) {
  const [pairing, setPairing] = useState<Pairing>({ kind: 'idle', error: '' });

  const start = async () => {
    setPairing({ kind: 'starting' });
    const result = await pairStart();
    if (!result.ok || !result.data) {
      setPairing({ kind: 'idle', error: result.ok ? t('pairFailed') : result.error });
      return;
    }
    const { code, pollToken, expiresIn } = result.data;
    const startedAt = Date.now();
    const opened = await openExternal(linkAddress(GAME_HOST, code));
    setPairing({ kind: 'waiting', code, pollToken, expiresIn, startedAt, opened });
  };

  const waiting = pairing.kind === 'waiting' ? pairing : null;
  const pollToken = waiting?.pollToken;
  // The polling run reads the newest translator and sign-in callback, not the ones of its start.
  const latest = useRef({ waiting, t, onSignedIn });
  latest.current = { waiting, t, onSignedIn };
  useEffect(() => {
    const { waiting } = latest.current;
    if (!waiting) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const poll = async () => {
      if (stopped) return;
      if (pairingExpired(waiting.startedAt, waiting.expiresIn, Date.now())) {
        setPairing({ kind: 'idle', error: latest.current.t('pairExpired') });
        return;
      }
      const result = await pairCollect(waiting.pollToken);
      if (stopped) return;
      if (!result.ok || !result.data) {
        setPairing({ kind: 'idle', error: result.ok ? latest.current.t('pairFailed') : result.error });
        return;
      }
      if (result.data.pending) {
        timer = setTimeout(poll, PAIR_POLL_MS);
        return;
      }
      latest.current.onSignedIn(browserSession(result.data.account));
    };
    poll();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
    // One polling run per code; a new start makes a new one.
  }, [pollToken]);

  return { pairing, waiting, start };
}
