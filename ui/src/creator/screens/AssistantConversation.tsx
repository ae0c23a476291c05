// The assistant panel's body: the thread read from the backend, the turns,
// the reply extras (figures, tips, tab buttons) and the question box.
import { useEffect, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { ASSISTANT_ACTIONS, isAssistantAction, parseAssistantReply } from '../logic/assistant';
import type { AssistantTurn } from '../logic/creatorApi';
import { isPlainObject } from '../logic/creatorResult';
import { formatCreatorNumber } from '../logic/format';
import { asList } from '../logic/home';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { CreatorResultView } from './CreatorResultView';
import { Banner, Spinner } from './pieces';

/** Assistant messages an hour, as the backend allows. */
const ALLOWANCE = 40;

export interface AssistantConversationProps {
  language: string;
  /** An action button: closes the panel and shows the tab. */
  onAction: (tab: string) => void;
}

// A message without text would be an empty bubble: it is left out.
const threadTurns = (data: unknown): AssistantTurn[] =>
  asList(data).filter(isPlainObject).map((message) => ({
    role: message.role === 'user' ? 'user' : 'assistant',
    content: typeof message.content === 'string' ? message.content : '',
  })).filter((turn) => turn.content.trim() !== '');

export function AssistantConversation({ language, onAction }: AssistantConversationProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const thread = useCreatorLoad(() => api.coachThread(), [api]);
  return (
    <div style={{ flex: 1, minHeight: 0, display: 'flex', flexDirection: 'column' }}>
      <CreatorResultView result={thread.result} loadingLabel={t('crCoachLoading')} onRetry={thread.reload}>
        {(data) => <Conversation initial={threadTurns(data)} language={language} onAction={onAction} />}
      </CreatorResultView>
    </div>
  );
}

interface ConversationProps {
  initial: AssistantTurn[];
  language: string;
  onAction: (tab: string) => void;
}

function Conversation({ initial, language, onAction }: ConversationProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [turns, setTurns] = useState<AssistantTurn[]>(initial);
  const [input, setInput] = useState('');
  const [thinking, setThinking] = useState(false);
  const [error, setError] = useState<ReturnType<typeof actionFailure> | null>(null);
  const inputNow = useRef('');
  const end = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLTextAreaElement>(null);

  useEffect(() => {
    end.current?.scrollIntoView?.({ block: 'end' });
  }, [turns.length, thinking]);
  useEffect(() => field.current?.focus(), []);

  const type = (text: string) => {
    inputNow.current = text;
    setInput(text);
  };

  const send = () => {
    const text = input.trim();
    if (thinking || text === '') return;
    const previous = turns;
    setThinking(true);
    setError(null);
    setTurns([...previous, { role: 'user', content: text }]);
    type('');
    void api.ask(text, previous, language).then((result) => {
      const reply = result.kind === 'ok' && typeof result.data.reply === 'string' ? result.data.reply : null;
      if (reply !== null) {
        setTurns([...previous, { role: 'user', content: text }, { role: 'assistant', content: reply }]);
      } else {
        setTurns(previous);
        // The question comes back unless something new was typed meanwhile.
        if (inputNow.current === '') type(text);
        setError(result.kind === 'error' && result.code === 'rate_limited'
          ? t('crCoachRateLimited', { count: ALLOWANCE })
          : actionFailure(result, t('crCoachFailed')));
      }
      setThinking(false);
    });
  };

  return (
    <>
      <div data-assistant-turns style={{ flex: 1, minHeight: 0, overflowY: 'auto', padding: 14, display: 'flex', flexDirection: 'column', gap: 10 }}>
        {turns.length === 0 && !thinking && <EmptyThread />}
        {turns.map((turn, index) => (turn.role === 'user'
          ? <UserTurn key={index} content={turn.content} />
          : <AssistantTurnView key={index} content={turn.content} language={language} onAction={onAction} />))}
        {thinking && <Spinner label={t('crCoachThinking')} />}
        {error && <Banner tone="warn">{error}</Banner>}
        <div ref={end} />
      </div>
      <QuestionBox field={field} input={input} thinking={thinking} type={type} send={send} />
    </>
  );
}

function EmptyThread() {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 8, padding: '30px 10px', textAlign: 'center' }}>
      <Icon name="auto_awesome" size={30} style={{ color: THEME.accent2 }} />
      <span style={{ fontWeight: 700, fontSize: 14 }}>{t('crCoachEmpty')}</span>
      <span style={{ fontSize: 12.5, color: THEME.dim, lineHeight: 1.5 }}>{t('crCoachEmptyHint')}</span>
    </div>
  );
}

interface QuestionBoxProps {
  field: RefObject<HTMLTextAreaElement | null>;
  input: string;
  thinking: boolean;
  type: (text: string) => void;
  send: () => void;
}

/** The question field, the allowance and the ask button; Enter sends, Shift+Enter starts a new line. */
function QuestionBox({ field, input, thinking, type, send }: QuestionBoxProps) {
  const t = useTranslator();
  const onKey = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === 'Enter' && !event.shiftKey) {
      event.preventDefault();
      send();
    }
  };

  return (
    <div style={{ borderTop: `1px solid ${THEME.line}`, padding: 12, display: 'flex', flexDirection: 'column', gap: 8 }}>
      <textarea ref={field} aria-label={t('crCoachTitle')} rows={2} maxLength={2000} value={input} placeholder={t('crCoachPlaceholder')}
        onChange={(event) => type(event.target.value)} onKeyDown={onKey}
        style={{
          resize: 'none', width: '100%', boxSizing: 'border-box', padding: '9px 12px', borderRadius: 10, border: `1px solid ${THEME.lineStrong}`,
          background: 'rgba(255,255,255,0.03)', color: THEME.text, fontFamily: 'inherit', fontSize: 13.5, outline: 'none',
        }} />
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <span style={{ fontSize: 11.5, color: THEME.faint, flex: 1 }}>
          {t('crCoachAllowance', { count: ALLOWANCE })} · {t('crEnterSends')}
        </span>
        <button type="button" onClick={send} disabled={thinking || input.trim() === ''}
          style={{
            height: 34, padding: '0 16px', borderRadius: 9, border: 'none', fontSize: 13, fontWeight: 700,
            background: thinking || input.trim() === '' ? '#39404F' : THEME.accent, color: '#fff',
            cursor: thinking || input.trim() === '' ? 'default' : 'pointer',
          }}>
          {thinking ? t('crCoachThinking') : t('crAsk')}
        </button>
      </div>
    </div>
  );
}

const turnStyle = { padding: '10px 12px', borderRadius: 12, fontSize: 13.5, lineHeight: 1.5 } as const;

function UserTurn({ content }: { content: string }) {
  return (
    <div data-turn="user" dir="auto"
      style={{ ...turnStyle, marginInlineStart: '22%', background: `${THEME.accent}24`, border: `1px solid ${THEME.accent}44`, whiteSpace: 'pre-wrap', overflowWrap: 'anywhere' }}>
      {content}
    </div>
  );
}

function AssistantTurnView({ content, language, onAction }: { content: string; language: string; onAction: (tab: string) => void }) {
  const t = useTranslator();
  const reply = parseAssistantReply(content);
  const actions = reply.actions.filter(isAssistantAction);
  const n = (value: number | null) => formatCreatorNumber(value, language);
  return (
    <div data-turn="assistant"
      style={{ ...turnStyle, marginInlineEnd: '22%', background: THEME.raised, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 10 }}>
      {reply.text !== '' && <div dir="auto" style={{ whiteSpace: 'pre-line', overflowWrap: 'anywhere' }}>{reply.text}</div>}
      {reply.stats && (
        <div data-assistant-stats style={{ display: 'grid', gridTemplateColumns: 'repeat(3, 1fr)', gap: 6 }}>
          {[
            [t('crZpTotal'), reply.stats.points], [t('crTileCoins'), reply.stats.coins], [t('crTileDiamonds'), reply.stats.diamonds],
          ].map(([label, value]) => (
            <div key={String(label)} style={{ padding: '8px 9px', borderRadius: 9, background: THEME.card, display: 'flex', flexDirection: 'column', gap: 2 }}>
              <span style={{ fontSize: 10.5, color: THEME.faint, fontWeight: 700, textTransform: 'uppercase' }}>{label}</span>
              <span style={{ fontSize: 15, fontWeight: 700, fontVariantNumeric: 'tabular-nums' }}>{n(value as number | null)}</span>
            </div>
          ))}
        </div>
      )}
      {reply.guide.length > 0 && (
        <ul style={{ margin: 0, paddingInlineStart: 18, display: 'flex', flexDirection: 'column', gap: 4 }}>
          {reply.guide.map((tip, index) => <li key={index} dir="auto" style={{ fontSize: 13 }}>{tip.tip}</li>)}
        </ul>
      )}
      {actions.length > 0 && (
        <div style={{ display: 'flex', gap: 6, flexWrap: 'wrap' }}>
          {actions.map((name) => {
            const action = ASSISTANT_ACTIONS[name];
            return (
              <button key={name} type="button" onClick={() => onAction(action.tab)}
                style={{
                  height: 32, padding: '0 12px', borderRadius: 9, border: `1px solid ${THEME.accent}66`, background: `${THEME.accent}1F`,
                  color: THEME.text, fontSize: 12.5, fontWeight: 700, display: 'inline-flex', alignItems: 'center', gap: 6, cursor: 'pointer',
                }}>
                <Icon name={action.icon} size={16} />
                {t(action.label)}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
