// The creator connection of the main window: who is an agency member, the
// connection's status and state, and a way to connect again.
import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from 'react';
import type { Session } from '../account';
import { useCreatorApi } from './CreatorApiContext';
import { EMPTY_CREATOR_STATUS, type CreatorStatus } from './logic/creatorApi';

export interface CreatorConnectionState {
  agency: boolean;
  status: CreatorStatus;
  state: 'connecting' | 'ready' | 'refused';
  refusal: string | null;
  connect: () => void;
}

/** Phone and token both non-empty after trimming, and the tier "member". */
export function isAgencyMember(session: Session | null): boolean {
  return !!session && (session.phone ?? '').trim() !== '' && session.sessionToken.trim() !== '' && session.tier === 'member';
}

const CreatorConnectionContext = createContext<CreatorConnectionState>({
  agency: false, status: EMPTY_CREATOR_STATUS, state: 'ready', refusal: null, connect: () => {},
});

export function useCreatorConnection(): CreatorConnectionState {
  return useContext(CreatorConnectionContext);
}

const CreatorLanguageContext = createContext('en');

/** The UI language the provider was given, for the creator page. */
export function useCreatorLanguage(): string {
  return useContext(CreatorLanguageContext);
}

export interface CreatorConnectionProviderProps {
  session: Session | null;
  language: string;
  children: ReactNode;
}

export function CreatorConnectionProvider({ session, language, children }: CreatorConnectionProviderProps) {
  const api = useCreatorApi();
  const agency = isAgencyMember(session);
  const phone = (session?.phone ?? '').trim();
  const token = (session?.sessionToken ?? '').trim();
  const [status, setStatus] = useState<CreatorStatus>(EMPTY_CREATOR_STATUS);
  const [state, setState] = useState<CreatorConnectionState['state']>('ready');
  const [refusal, setRefusal] = useState<string | null>(null);
  const attempt = useRef(0);

  useEffect(() => api.setLanguage(language), [api, language]);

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

  useEffect(() => {
    if (agency) {
      connect();
      return;
    }
    attempt.current += 1;
    setStatus(EMPTY_CREATOR_STATUS);
    setState('ready');
  }, [agency, connect]);

  return (
    <CreatorConnectionContext.Provider value={{ agency, status, state, refusal, connect }}>
      <CreatorLanguageContext.Provider value={language}>{children}</CreatorLanguageContext.Provider>
    </CreatorConnectionContext.Provider>
  );
}
