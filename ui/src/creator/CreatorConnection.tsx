// The creator connection of the main window: it keeps the creator part of the window
// store (who is an agency member, the connection's status and state, the UI language) and
// hands down a way to connect again and the member's actions in flight (kept above the
// tabs, one store per member).
import {
  createContext, useCallback, useContext, useEffect, useLayoutEffect, useMemo, useRef, type ReactNode,
} from 'react';
import type { Session } from '../account';
import { usePick } from '../shared/usePick';
import { usePartStore } from '../shared/windowContext';
import { useCreatorApi } from './CreatorApiContext';
import { createCreatorActions, type CreatorActions } from './creatorActions';
import type { CreatorPart } from './creatorPart';
import { EMPTY_CREATOR_STATUS } from './logic/creatorApi';
import { connectablePhone } from './logic/nativeSentences';

/** Connecting again: with a held key, or after dropping it. */
export interface CreatorConnect {
  /** Connects again, reusing a held key. */
  connect: () => void;
  /** Drops the held connection first, so the connect asks for a new key (after the backend ended the session). */
  reconnect: () => void;
}

export type CreatorConnectionState = Pick<CreatorPart, 'agency' | 'status' | 'state' | 'refusal'> & CreatorConnect;

/** Phone and token both non-empty after trimming, and the tier "member". */
export function isAgencyMember(session: Session | null): boolean {
  return !!session && (session.phone ?? '').trim() !== '' && session.sessionToken.trim() !== '' && session.tier === 'member';
}

const CreatorConnectContext = createContext<CreatorConnect>({ connect: () => {}, reconnect: () => {} });

/** The connection as the creator page shows it, and its ways to connect again. */
export function useCreatorConnection(): CreatorConnectionState {
  return { ...usePick('creator', 'agency', 'status', 'state', 'refusal'), ...useContext(CreatorConnectContext) };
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
  const part = usePartStore('creator');
  const attempt = useRef(0);
  // The member the native side may hold a connection for; undefined before the first render's effect.
  const held = useRef<string | null | undefined>(undefined);

  // Before the children's loads start, so that they carry the new language.
  useLayoutEffect(() => {
    api.setLanguage(language);
    part.update((s) => (s.language === language ? s : { ...s, language }));
  }, [api, part, language]);
  useLayoutEffect(() => part.update((s) => (s.agency === agency ? s : { ...s, agency })), [part, agency]);

  // A new member starts with no keys and nothing in flight.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const actions = useMemo(() => createCreatorActions(), [member]);
  useEffect(() => () => actions.close(), [actions]);

  const connect = useCallback(() => {
    if (!agency) return;
    const id = ++attempt.current;
    part.update((s) => ({ ...s, state: 'connecting' }));
    void api.connect(phone, token).then((outcome) => {
      if (attempt.current !== id) return;
      if (outcome.kind === 'refused') {
        const refusal = outcome.message === '' ? null : outcome.message;
        part.update((s) => ({ ...s, refusal, state: 'refused' }));
        return;
      }
      part.update((s) => ({ ...s, ...(outcome.kind === 'done' ? { status: outcome.status } : {}), state: 'ready' }));
    });
  }, [api, part, agency, phone, token]);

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
    part.update((s) => ({ ...s, status: EMPTY_CREATOR_STATUS, state: 'ready' }));
  }, [api, part, member, connect]);

  const commands = useMemo(() => ({ connect, reconnect }), [connect, reconnect]);
  return (
    <CreatorConnectContext.Provider value={commands}>
      <CreatorActionsContext.Provider value={actions}>{children}</CreatorActionsContext.Provider>
    </CreatorConnectContext.Provider>
  );
}
