import { useEffect, useRef, useState } from 'react';
import { GhostButton } from '../../components/GhostButton';
import { Icon } from '../../components/Icon';
import { GAME_HOST } from '../../shared/config';
import { openExternal } from '../../shared/openExternal';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { pairCollect, pairStart } from '../logic/endpoints';
import { linkAddress, PAIR_POLL_MS, pairingExpired } from '../logic/pairing';
import { browserSession, type Session } from '../logic/session';
import { errorText, hintText, linkButton, ltrValue } from './styles';
import { clientSentence } from '../logic/clientSentence';

type Pairing =
  | { kind: 'idle'; error: string }
  | { kind: 'starting' }
  | { kind: 'waiting'; code: string; pollToken: string; expiresIn?: number; startedAt: number; opened: boolean };

export interface BrowserSignInProps {
  onSignedIn: (session: Session) => void;
}

/** Sign-in on the website with a pairing code, collected by polling. */
export function BrowserSignIn({ onSignedIn }: BrowserSignInProps) {
  const t = useTranslator();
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

  if (!waiting) {
    return (
      <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
        <GhostButton icon="open_in_new" label={t('pairCta')} action={start} disabled={pairing.kind === 'starting'} />
        <p style={{ ...hintText, fontSize: 12, textAlign: 'center' }}>{t('pairHint')}</p>
        {pairing.kind === 'idle' && pairing.error && <p role="alert" dir="auto" style={{ ...errorText, textAlign: 'center' }}>
            {clientSentence(t, pairing.error)}
          </p>}
      </div>
    );
  }

  const address = `${GAME_HOST}/link`;
  return (
    <div
      style={{
        display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 10, padding: 16, textAlign: 'center',
        borderRadius: 12, border: `1px solid ${THEME.lineStrong}`, background: 'rgba(255,255,255,0.03)',
      }}
    >
      <p style={hintText}>{waiting.opened ? t('pairBody') : t('pairBodyManual')}</p>
      <div data-testid="pair-code" style={{ ...ltrValue, fontSize: 32, fontWeight: 700, letterSpacing: '0.12em', color: THEME.text }}>
        {waiting.code}
      </div>
      <p style={{ ...hintText, fontSize: 12 }}>
        {t('pairOnAnyDevice')} <span style={{ ...ltrValue, color: THEME.accent2 }}>{address}</span>
      </p>
      <p role="status" style={{ ...hintText, display: 'inline-flex', alignItems: 'center', gap: 8 }}>
        <Icon name="progress_activity" size={16} style={{ animation: 'zl-spin 900ms linear infinite' }} />
        {t('pairWaiting')}
      </p>
      <button type="button" style={linkButton} onClick={() => openExternal(linkAddress(GAME_HOST, waiting.code))}>
        {t('pairReopen')}
      </button>
    </div>
  );
}
