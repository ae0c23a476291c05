// The creator connection of the main window: who is an agency member, the
// connection's status and state, a way to connect again, and the member's
// actions in flight (kept above the tabs, one store per member).
import {
  createContext, useCallback, useContext, useEffect, useLayoutEffect, useMemo, useRef, useState, type ReactNode,
} from 'react';
import type { Session } from '../account';
import { useCreatorApi } from './CreatorApiContext';
import { createCreatorActions, type CreatorActions } from './creatorActions';
import { EMPTY_CREATOR_STATUS, type CreatorStatus } from './logic/creatorApi';
import { connectablePhone } from './logic/nativeSentences';

export interface CreatorConnectionState {
  agency: boolean;
  status: CreatorStatus;
  state: 'connecting' | 'ready' | 'refused';
  refusal: string | null;
  /** Connects again, reusing a held key. */
  connect: () => void;
  /** Drops the held connection first, so the connect asks for a new key (after the backend ended the session). */
  reconnect: () => void;
}

/** Phone and token both non-empty after trimming, and the tier "member". */
export function isAgencyMember(session: Session | null): boolean {
  return !!session && (session.phone ?? '').trim() !== '' && session.sessionToken.trim() !== '' && session.tier === 'member';
}

const CreatorConnectionContext = createContext<CreatorConnectionState>({
  agency: false, status: EMPTY_CREATOR_STATUS, state: 'ready', refusal: null, connect: () => {}, reconnect: () => {},
});

export function useCreatorConnection(): CreatorConnectionState {
  return useContext(CreatorConnectionContext);
}

const CreatorLanguageContext = createContext('en');

/** The UI language the provider was given, for the creator page. */
export function useCreatorLanguage(): string {
  return useContext(CreatorLanguageContext);
}

const CreatorActionsContext = createContext<CreatorActions>(createCreatorActions());

/** The signed-in member's spending and booking actions, kept while the window is open. */
export function useCreatorActions(): CreatorActions {
  return useContext(CreatorActionsContext);
}

export interface CreatorConnectionProviderProps {
  session: Session | null;
  language: string;
  children: ReactNode;
}

export function CreatorConnectionProvider({ session, language, children }: CreatorConnectionProviderProps) {
  const api = useCreatorApi();
  const agency = isAgencyMember(session);
  const phone = connectablePhone(session?.phone);
  const token = (session?.sessionToken ?? '').trim();
  const member = agency ? `${phone}\n${token}` : null;
  const [status, setStatus] = useState<CreatorStatus>(EMPTY_CREATOR_STATUS);
  const [state, setState] = useState<CreatorConnectionState['state']>('ready');
  const [refusal, setRefusal] = useState<string | null>(null);
  const attempt = useRef(0);
  // The member the native side may hold a connection for; undefined before the first render's effect.
  const held = useRef<string | null | undefined>(undefined);

  // Before the children's loads start, so that they carry the new language.
  useLayoutEffect(() => api.setLanguage(language), [api, language]);

  // A new member starts with no keys and nothing in flight.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const actions = useMemo(() => createCreatorActions(), [member]);
  useEffect(() => () => actions.close(), [actions]);

  const connect = useCallback(() => {
    if (!agency) return;
    const id = ++attempt.current;
    setState('connecting');
    void api.connect(phone, token).then((outcome) => {
      if (attempt.current !== id) return;
      if (outcome.kind === 'done') setStatus(outcome.status);
      if (outcome.kind === 'refused') {
        setRefusal(outcome.message === '' ? null : outcome.message);
        setState('refused');
        return;
      }
      setState('ready');
    });
  }, [api, agency, phone, token]);

  const reconnect = useCallback(() => {
    if (!agency) return;
    void api.disconnect();
    connect();
  }, [api, agency, connect]);

  useEffect(() => {
    const before = held.current;
    held.current = member;
    // Sign-out and a change of account end the native connection: its key is never sent for anyone else.
    if (before !== undefined ? before !== member && before !== null : member === null) void api.disconnect();
    if (member !== null) {
      connect();
      return;
    }
    attempt.current += 1;
    setStatus(EMPTY_CREATOR_STATUS);
    setState('ready');
  }, [api, member, connect]);

  return (
    <CreatorConnectionContext.Provider value={{ agency, status, state, refusal, connect, reconnect }}>
      <CreatorActionsContext.Provider value={actions}>
        <CreatorLanguageContext.Provider value={language}>{children}</CreatorLanguageContext.Provider>
      </CreatorActionsContext.Provider>
    </CreatorConnectionContext.Provider>
  );
}
