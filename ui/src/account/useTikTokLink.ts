// The TikTok link's flow: which view is shown (the linked name, its form, the unlink
// question), the typed name, and the link and unlink requests with their error.
import { useState } from 'react';
import type { TextKey, Translate } from '../i18n/translator';
import { setTiktok } from './logic/endpoints';
import { withoutTikTok, withTikTok, type Session } from './logic/session';
import type { SessionUpdate } from './useSession';

// Without a linked name the form shows whatever the view; with one, the view picks.
export type TikTokView = 'linked' | 'edit' | 'confirmUnlink';

const LINK_ERRORS: Record<string, TextKey> = { no_such_account: 'ttNotFound', already_linked: 'ttTaken' };

export function useTikTokLink(session: Session, onSessionChange: (update: SessionUpdate) => void, t: Translate) {
  const linkedName = session.tiktokUsername ?? '';
  const [view, setView] = useState<TikTokView>('linked');
  const [draft, setDraft] = useState(linkedName);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');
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

  /** Another view; the form starts from the linked name again. */
  const show = (next: TikTokView) => {
    if (next !== 'confirmUnlink') setDraft(linkedName);
    setError('');
    setView(next);
  };

  return {
    linkedName, view, draft, setDraft: (typed: string) => setDraft(typed.replace(/^@/, '')), busy, error, link, unlink, show,
    /** Back from the unlink question, its error kept. */
    keepLink: () => setView('linked'),
  };
}

export type TikTokLinkFlow = ReturnType<typeof useTikTokLink>;
