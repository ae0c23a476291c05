import { useState, type ReactNode } from 'react';
import { GhostButton } from '../../components/GhostButton';
import { Icon } from '../../components/Icon';
import { inputStyle } from '../../components/inputStyle';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import type { Session } from '../logic/session';
import type { SessionUpdate } from '../useSession';
import { useTikTokLink, type TikTokLinkFlow } from '../useTikTokLink';
import { errorText, hintText, ltrValue } from './styles';
import { clientSentence } from '../logic/clientSentence';

export interface TikTokLinkProps {
  session: Session;
  /** Changes and saves the session (built on the newest one). */
  onSessionChange: (update: SessionUpdate) => void;
}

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
  const flow = useTikTokLink(session, onSessionChange, t);

  if (session.tier === 'member') {
    return (
      <p style={{ ...hintText, display: 'inline-flex', alignItems: 'center', gap: 8, color: THEME.text }}>
        <Icon name="verified" size={18} style={{ color: THEME.accent2 }} />
        {t('ttManaged')}
      </p>
    );
  }
  const errorLine = flow.error && (
    <p role="alert" dir="auto" style={errorText}>
      {clientSentence(t, flow.error)}
    </p>
  );
  const linked = flow.linkedName !== '';
  if (linked && flow.view === 'linked') return <LinkedName session={session} flow={flow} errorLine={errorLine} />;
  if (linked && flow.view === 'confirmUnlink') return <UnlinkQuestion flow={flow} errorLine={errorLine} />;
  return <NameForm flow={flow} linked={linked} errorLine={errorLine} />;
}

/** The linked account: its picture and names, with Change and Unlink. */
function LinkedName({ session, flow, errorLine }: { session: Session; flow: TikTokLinkFlow; errorLine: ReactNode }) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
      <Avatar url={session.tiktokAvatarUrl} />
      <div style={{ display: 'flex', flexDirection: 'column', minWidth: 0, flex: 1 }}>
        {session.tiktokNickname && <span dir="auto" style={{ fontWeight: 600 }}>{session.tiktokNickname}</span>}
        <span dir="auto" style={{ ...ltrValue, color: THEME.dim, fontSize: 13 }}>@{flow.linkedName}</span>
      </div>
      <div style={{ display: 'flex', gap: 8 }}>
        <div style={{ width: 110 }}>
          <GhostButton label={t('ttChange')} action={() => flow.show('edit')} />
        </div>
        <div style={{ width: 110 }}>
          <GhostButton label={t('ttUnlink')} action={() => flow.show('confirmUnlink')} />
        </div>
      </div>
      {errorLine}
    </div>
  );
}

/** Whether to unlink: yes, or keep the link. */
function UnlinkQuestion({ flow, errorLine }: { flow: TikTokLinkFlow; errorLine: ReactNode }) {
  const t = useTranslator();
  const { busy } = flow;
  return (
    <div role="alertdialog" aria-label={t('ttUnlink')} style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <p style={{ ...hintText, color: THEME.text }}>{t('ttUnlinkWarn')}</p>
      <div style={{ display: 'flex', gap: 8 }}>
        <button
          type="button"
          disabled={busy}
          onClick={flow.unlink}
          style={{
            height: 44, padding: '0 16px', borderRadius: 10, border: `1px solid ${THEME.bad}`,
            background: 'rgba(196,57,47,0.14)', color: '#F3B9B4', fontWeight: 700,
          }}
        >
          {t('ttUnlinkYes')}{busy ? '…' : ''}
        </button>
        <div style={{ width: 120 }}>
          <GhostButton label={t('cancel')} disabled={busy} action={flow.keepLink} />
        </div>
      </div>
      {errorLine}
    </div>
  );
}

/** The username typed after "@": link it, or change the linked one (with Cancel). */
function NameForm({ flow, linked, errorLine }: { flow: TikTokLinkFlow; linked: boolean; errorLine: ReactNode }) {
  const t = useTranslator();
  const { draft, busy } = flow;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 8 }} dir="ltr">
        <span style={{ ...ltrValue, color: THEME.dim, fontSize: 16 }}>@</span>
        <input
          aria-label={t('ttLabel')}
          value={draft}
          placeholder={t('ttPlaceholder')}
          onChange={(event) => flow.setDraft(event.target.value)}
          onKeyDown={(event) => event.key === 'Enter' && flow.link()}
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
          <PrimaryButton label={linked ? t('ttChange') : t('ttLink')} busy={busy} disabled={draft.trim().length < 2} action={flow.link} />
        </div>
        {linked && (
          <div style={{ width: 120 }}>
            <GhostButton label={t('cancel')} disabled={busy} action={() => flow.show('linked')} />
          </div>
        )}
      </div>
      {errorLine}
    </div>
  );
}
