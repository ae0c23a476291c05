import { useState } from 'react';
import type { TextKey } from '../../i18n/translator';
import { GhostButton } from '../../components/GhostButton';
import { Icon } from '../../components/Icon';
import { inputStyle } from '../../components/inputStyle';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { setTiktok } from '../logic/endpoints';
import { withoutTikTok, withTikTok, type Session } from '../logic/session';
import type { SessionUpdate } from '../useSession';
import { errorText, hintText, ltrValue } from './styles';
import { clientSentence } from '../logic/clientSentence';

export interface TikTokLinkProps {
  session: Session;
  /** Changes and saves the session (built on the newest one). */
  onSessionChange: (update: SessionUpdate) => void;
}

// Without a linked name the form shows whatever the view; with one, the view picks.
type View = 'linked' | 'edit' | 'confirmUnlink';

const LINK_ERRORS: Record<string, TextKey> = { no_such_account: 'ttNotFound', already_linked: 'ttTaken' };

function Avatar({ url }: { url: string | null }) {
  const [failed, setFailed] = useState(false);
  const box = {
    width: 40, height: 40, borderRadius: '50%', flex: 'none', background: THEME.raised,
    display: 'inline-flex', alignItems: 'center', justifyContent: 'center', overflow: 'hidden',
  } as const;
  if (!url || failed) {
    return <span style={box}><Icon name="music_note" size={20} style={{ color: THEME.dim }} /></span>;
  }
  return <img src={url} alt="" width={40} height={40} style={box} onError={() => setFailed(true)} />;
}

/** The TikTok username whose LIVE the games follow: link, change or unlink it. */
export function TikTokLink({ session, onSessionChange }: TikTokLinkProps) {
  const t = useTranslator();
  const linkedName = session.tiktokUsername ?? '';
  const linked = linkedName !== '';
  const [view, setView] = useState<View>('linked');
  const [draft, setDraft] = useState(linkedName);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');

  if (session.tier === 'member') {
    return (
      <p style={{ ...hintText, display: 'inline-flex', alignItems: 'center', gap: 8, color: THEME.text }}>
        <Icon name="verified" size={18} style={{ color: THEME.accent2 }} />
        {t('ttManaged')}
      </p>
    );
  }

  const token = session.sessionToken;
  const link = async () => {
    if (!token || busy || draft.trim().length < 2) return;
    setBusy(true);
    setError('');
    const result = await setTiktok(token, draft);
    setBusy(false);
    if (!result.ok) {
      setError(result.code && LINK_ERRORS[result.code] ? t(LINK_ERRORS[result.code]) : result.error);
      return;
    }
    if (!result.data) {
      setError(t('ttFailed'));
      return;
    }
    const data = result.data;
    onSessionChange((s) => withTikTok(s, data));
    setView('linked');
  };

  const unlink = async () => {
    if (!token || busy) return;
    setBusy(true);
    setError('');
    const result = await setTiktok(token, '');
    setBusy(false);
    if (!result.ok) {
      setError(result.error || t('ttFailed'));
      return;
    }
    onSessionChange(withoutTikTok);
    setDraft('');
    setView('linked');
  };

  const errorLine = error && (
    <p role="alert" dir="auto" style={errorText}>
      {clientSentence(t, error)}
    </p>
  );

  if (linked && view === 'linked') {
    return (
      <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
        <Avatar url={session.tiktokAvatarUrl} />
        <div style={{ display: 'flex', flexDirection: 'column', minWidth: 0, flex: 1 }}>
          {session.tiktokNickname && <span dir="auto" style={{ fontWeight: 600 }}>{session.tiktokNickname}</span>}
          <span dir="auto" style={{ ...ltrValue, color: THEME.dim, fontSize: 13 }}>@{linkedName}</span>
        </div>
        <div style={{ display: 'flex', gap: 8 }}>
          <div style={{ width: 110 }}>
            <GhostButton label={t('ttChange')} action={() => { setDraft(linkedName); setError(''); setView('edit'); }} />
          </div>
          <div style={{ width: 110 }}>
            <GhostButton label={t('ttUnlink')} action={() => { setError(''); setView('confirmUnlink'); }} />
          </div>
        </div>
        {errorLine}
      </div>
    );
  }

  if (linked && view === 'confirmUnlink') {
    return (
      <div role="alertdialog" aria-label={t('ttUnlink')} style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
        <p style={{ ...hintText, color: THEME.text }}>{t('ttUnlinkWarn')}</p>
        <div style={{ display: 'flex', gap: 8 }}>
          <button
            type="button"
            disabled={busy}
            onClick={unlink}
            style={{
              height: 44, padding: '0 16px', borderRadius: 10, border: `1px solid ${THEME.bad}`,
              background: 'rgba(196,57,47,0.14)', color: '#F3B9B4', fontWeight: 700,
            }}
          >
            {t('ttUnlinkYes')}{busy ? '…' : ''}
          </button>
          <div style={{ width: 120 }}>
            <GhostButton label={t('cancel')} disabled={busy} action={() => setView('linked')} />
          </div>
        </div>
        {errorLine}
      </div>
    );
  }

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 8 }} dir="ltr">
        <span style={{ ...ltrValue, color: THEME.dim, fontSize: 16 }}>@</span>
        <input
          aria-label={t('ttLabel')}
          value={draft}
          placeholder={t('ttPlaceholder')}
          onChange={(event) => setDraft(event.target.value.replace(/^@/, ''))}
          onKeyDown={(event) => event.key === 'Enter' && link()}
          dir="ltr"
          spellCheck={false}
          autoCapitalize="off"
          autoCorrect="off"
          style={{ ...inputStyle, direction: 'ltr' }}
        />
      </div>
      <p style={{ ...hintText, fontSize: 12 }}>{t('ttHint')}</p>
      <div style={{ display: 'flex', gap: 8 }}>
        <div style={{ flex: 1 }}>
          <PrimaryButton label={linked ? t('ttChange') : t('ttLink')} busy={busy} disabled={draft.trim().length < 2} action={link} />
        </div>
        {linked && (
          <div style={{ width: 120 }}>
            <GhostButton label={t('cancel')} disabled={busy} action={() => { setDraft(linkedName); setError(''); setView('linked'); }} />
          </div>
        )}
      </div>
      {errorLine}
    </div>
  );
}
