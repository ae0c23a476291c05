// The AI assistant: a round button in the window's bottom end corner, the
// daily nudge, the unread dot, and the chat panel with the conversation.
import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import '../assistantTexts';
import { useCreatorApi } from '../CreatorApiContext';
import { isPlainObject } from '../logic/creatorResult';
import { parseCreatorNumber } from '../logic/format';
import { nudgeDue, readNudgedAt, readSeenId, storeNudgedAt, storeSeenId } from '../logic/assistantMemory';
import { AssistantConversation } from './AssistantConversation';

export interface CreatorAssistantProps {
  language: string;
  /** Sets the creator page's tab and shows the creator page. */
  goToTab: (tab: string) => void;
}

/** The last message of a peek: its id when it is a number, and its role. */
function lastMessage(data: unknown): { id: number; role: unknown } | null {
  if (!isPlainObject(data)) return null;
  const id = parseCreatorNumber(data.id);
  return id === null ? null : { id, role: data.role };
}

/** A flag that is true while the component is mounted, so late answers are dropped. */
function useMountedFlag() {
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);
  return live;
}

/** The unread mark and the daily nudge, read on becoming visible (this mount) and on every language change. */
function useAssistantMarks(language: string, live: RefObject<boolean>) {
  const api = useCreatorApi();
  const [unread, setUnread] = useState(false);
  const [nudge, setNudge] = useState<string | null>(null);
  // The unread mark first, then the nudge.
  useEffect(() => {
    void api.coachPeek().then((result) => {
      if (!live.current || result.kind !== 'ok') return;
      const last = lastMessage(result.data);
      if (last && last.role === 'assistant' && last.id > readSeenId()) setUnread(true);
    });
    const now = Date.now();
    if (!nudgeDue(now, readNudgedAt(now))) return;
    void api.coachNudge(language).then((result) => {
      if (!live.current || result.kind !== 'ok' || typeof result.data !== 'string' || result.data.trim() === '') return;
      storeNudgedAt(Date.now());
      setNudge(result.data.trim());
    });
  }, [api, language, live]);
  return { unread, setUnread, nudge, setNudge };
}

/** Escape, or a press outside both the panel and the button, closes the open panel. */
function useCloseOnEscapeOrOutside(
  open: boolean,
  panel: RefObject<HTMLElement | null>,
  button: RefObject<HTMLElement | null>,
  close: () => void,
  closeToButton: () => void,
) {
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') closeToButton();
    };
    const onPress = (event: MouseEvent) => {
      const target = event.target as Node | null;
      if (target && (panel.current?.contains(target) || button.current?.contains(target))) return;
      close();
    };
    document.addEventListener('keydown', onKey);
    document.addEventListener('mousedown', onPress);
    return () => {
      document.removeEventListener('keydown', onKey);
      document.removeEventListener('mousedown', onPress);
    };
  }, [open, close, closeToButton, panel, button]);
}

/** The daily nudge above the round button: pressing it opens the chat, its cross dismisses it. */
function AssistantNudge({ text, onOpen, onDismiss }: { text: string; onOpen: () => void; onDismiss: () => void }) {
  const t = useTranslator();
  return (
    <div data-assistant-nudge
      style={{
        position: 'fixed', bottom: 86, insetInlineEnd: 22, maxWidth: 320, zIndex: 60, display: 'flex', gap: 8, alignItems: 'flex-start',
        padding: '10px 10px 10px 12px', borderRadius: 14, background: THEME.raised, border: `1px solid ${THEME.lineStrong}`,
        boxShadow: 'var(--zl-shadow-2, 0 10px 30px rgba(0,0,0,0.45))',
      }}>
      <Icon name="auto_awesome" size={18} style={{ color: THEME.accent2, flexShrink: 0, marginTop: 2 }} />
      <button type="button" onClick={onOpen}
        style={{ flex: 1, border: 'none', background: 'transparent', color: THEME.text, font: 'inherit', fontSize: 13, lineHeight: 1.45, textAlign: 'start', cursor: 'pointer', padding: 0 }}>
        <bdi dir="auto" style={{ whiteSpace: 'pre-line' }}>{text}</bdi>
      </button>
      <button type="button" aria-label={t('crClose')} title={t('crClose')} onClick={onDismiss}
        style={{ width: 26, height: 26, border: 'none', borderRadius: 7, background: 'transparent', color: THEME.dim, cursor: 'pointer', display: 'grid', placeItems: 'center', flexShrink: 0 }}>
        <Icon name="close" size={16} />
      </button>
    </div>
  );
}

interface AssistantPanelProps {
  panel: RefObject<HTMLDivElement | null>;
  title: string;
  language: string;
  onClose: () => void;
  onAction: (tab: string) => void;
}

/** The chat panel: its title bar with the close button, and the conversation. */
function AssistantPanel({ panel, title, language, onClose, onAction }: AssistantPanelProps) {
  const t = useTranslator();
  return (
    <div ref={panel} role="dialog" aria-label={title} data-assistant-panel
      style={{
        position: 'fixed', bottom: 86, insetInlineEnd: 22, zIndex: 60, width: 'min(420px, calc(100vw - 44px))',
        height: 'min(560px, calc(100vh - 120px))', display: 'flex', flexDirection: 'column', borderRadius: 16, overflow: 'hidden',
        background: THEME.card, border: `1px solid ${THEME.lineStrong}`, boxShadow: '0 18px 48px rgba(0,0,0,0.55)',
      }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '12px 14px', borderBottom: `1px solid ${THEME.line}` }}>
        <Icon name="auto_awesome" size={20} style={{ color: THEME.accent2 }} />
        <h2 style={{ margin: 0, fontSize: 15, fontWeight: 700, flex: 1 }}>{title}</h2>
        <button type="button" aria-label={t('crClose')} title={t('crClose')} onClick={onClose}
          style={{ width: 30, height: 30, border: 'none', borderRadius: 8, background: 'transparent', color: THEME.dim, cursor: 'pointer', display: 'grid', placeItems: 'center' }}>
          <Icon name="close" size={18} />
        </button>
      </div>
      <AssistantConversation language={language} onAction={onAction} />
    </div>
  );
}

export function CreatorAssistant({ language, goToTab }: CreatorAssistantProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [open, setOpen] = useState(false);
  const live = useMountedFlag();
  const { unread, setUnread, nudge, setNudge } = useAssistantMarks(language, live);
  const button = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);

  const close = useCallback(() => setOpen(false), []);
  // Closed by Escape or its close button, the panel hands focus back to the round button that opened it.
  const closeToButton = useCallback(() => {
    setOpen(false);
    button.current?.focus();
  }, []);
  const toggle = () => {
    setNudge(null);
    if (open) {
      setOpen(false);
      return;
    }
    setOpen(true);
    setUnread(false);
    void api.coachPeek().then((result) => {
      if (!live.current || result.kind !== 'ok') return;
      const last = lastMessage(result.data);
      if (last) storeSeenId(last.id);
    });
  };
  useCloseOnEscapeOrOutside(open, panel, button, close, closeToButton);

  const title = t('crCoachTitle');
  return (
    <div data-assistant>
      {nudge !== null && !open && <AssistantNudge text={nudge} onOpen={toggle} onDismiss={() => setNudge(null)} />}
      {open && <AssistantPanel panel={panel} title={title} language={language} onClose={closeToButton} onAction={(tab) => { close(); goToTab(tab); }} />}
      <button ref={button} type="button" aria-label={title} title={title} aria-expanded={open} onClick={toggle} data-assistant-button
        style={{
          position: 'fixed', bottom: 22, insetInlineEnd: 22, zIndex: 61, width: 52, height: 52, borderRadius: 999, border: 'none',
          background: `linear-gradient(180deg, ${THEME.accent}, #4A6BC8)`, color: '#fff', cursor: 'pointer', display: 'grid', placeItems: 'center',
          boxShadow: '0 8px 24px rgba(0,0,0,0.45)',
        }}>
        <Icon name={open ? 'close' : 'auto_awesome'} size={24} />
        {unread && !open && (
          <span data-assistant-unread aria-hidden="true"
            style={{ position: 'absolute', top: 3, insetInlineEnd: 3, width: 12, height: 12, borderRadius: 999, background: THEME.warn, border: `2px solid ${THEME.bg}` }} />
        )}
      </button>
    </div>
  );
}
