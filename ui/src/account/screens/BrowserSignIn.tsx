import { GhostButton } from '../../components/GhostButton';
import { Icon } from '../../components/Icon';
import { GAME_HOST } from '../../shared/config';
import { openExternal } from '../../shared/openExternal';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { linkAddress } from '../logic/pairing';
import type { Session } from '../logic/session';
import { useBrowserPairing, type Pairing } from '../useBrowserPairing';
import { errorText, hintText, linkButton, ltrValue } from './styles';
import { clientSentence } from '../logic/clientSentence';

export interface BrowserSignInProps {
  onSignedIn: (session: Session) => void;
}

/** Sign-in on the website with a pairing code, collected by polling. */
export function BrowserSignIn({ onSignedIn }: BrowserSignInProps) {
  const t = useTranslator();
  const { pairing, waiting, start } = useBrowserPairing(onSignedIn, t);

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
  return <PairingCode waiting={waiting} />;
}

/** The code to confirm on the website, with its address and a way to open it again. */
function PairingCode({ waiting }: { waiting: Extract<Pairing, { kind: 'waiting' }> }) {
  const t = useTranslator();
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
