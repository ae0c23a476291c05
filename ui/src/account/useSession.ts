import { useCallback, useEffect, useRef, useState } from 'react';
import { checkSession } from './logic/endpoints';
import { clearSession, loadSession, mergeSessionCheck, saveSession, type Session } from './logic/session';

export type SessionUpdate = (session: Session) => Session;

export interface SessionState {
  session: Session | null;
  /** Sets and saves the session of a finished sign-in. */
  onSignedIn: (session: Session) => void;
  /** Changes the current session (built on the newest one) and saves it. */
  updateSession: (update: SessionUpdate) => void;
  /** Removes the stored record at once and forgets the session. */
  signOut: () => void;
}

/**
 * The main window's session: loaded once, saved on every change, and checked with the
 * backend at start and whenever the token or method changes. A 401 signs out without
 * a message; any other failure changes nothing.
 */
export function useSession(): SessionState {
  const [session, setSession] = useState<Session | null>(loadSession);
  const latest = useRef(session);
  latest.current = session;

  const replace = useCallback((next: Session | null) => {
    latest.current = next;
    if (next) saveSession(next);
    else clearSession();
    setSession(next);
  }, []);

  const onSignedIn = useCallback((next: Session) => replace(next), [replace]);
  const signOut = useCallback(() => replace(null), [replace]);
  const updateSession = useCallback((update: SessionUpdate) => {
    if (latest.current) replace(update(latest.current));
  }, [replace]);

  const token = session?.sessionToken;
  const method = session?.method;
  useEffect(() => {
    if (!token) return;
    let current = true;
    checkSession(token).then((result) => {
      const now = latest.current;
      if (!current || !now || now.sessionToken !== token) return;
      if (!result.ok) {
        if (result.status === 401) replace(null);
        return;
      }
      if (!result.data) return;
      const merged = mergeSessionCheck(now, result.data);
      if (merged) replace(merged);
    });
    return () => {
      current = false;
    };
  }, [token, method, replace]);

  return { session, onSignedIn, updateSession, signOut };
}
