// PK match windows: the booking form with its checks and idempotency key, and
// the windows asked for with their state.
import { useState, type ReactNode } from 'react';
import { inputStyle } from '../../components/inputStyle';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import { formatDay, statusTone, type Tone } from '../logic/format';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import { checkMatchWindow, localDate, matchKey, openMatchCount, systemTimeZone } from '../logic/promote';
import { newNonce } from '../logic/rewards';
import type { TextKey, Translate } from '../../i18n/translator';
import type { CreatorActionDone } from '../creatorActions';
import { useCreatorLane, useWhenLaneDone } from '../useCreatorLane';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { CreatorResultView } from './CreatorResultView';
import { PrimaryButton } from './formPieces';
import { Badge, Banner, Card, EmptyNote, ForeignText, SectionHead, SmallButton } from './pieces';

const MATCH_CODE_TEXTS: Readonly<Record<string, TextKey>> = {
  match_day_limit: 'crMatchDayLimit',
  match_open_limit: 'crMatchOpenLimit',
  rate_limited: 'crMatchRateLimited',
};

const MATCH_STATES: Readonly<Record<string, TextKey>> = {
  pending: 'crMatch_pending', approved: 'crMatch_approved', rejected: 'crMatch_rejected', completed: 'crMatch_completed',
  cancelled: 'crMatch_cancelled',
};

type Message = { tone: Tone; text: ReactNode } | null;

const MATCH_REQUEST = 'request';

/** The banner of the last match request's answer. */
function matchMessage(done: CreatorActionDone | null, language: string, t: Translate): Message {
  if (done === null) return null;
  const { result } = done;
  if (result.kind === 'ok') {
    const answer = asRecord(result.data);
    const date = String(asRecord(done.detail).date ?? '');
    const asked = asRecord(answer.data).scheduledDate;
    return {
      tone: 'good',
      text: answer.replayed === true ? t('crMatchAlready') : t('crMatchBooked', { day: formatDay(asked, language) ?? formatDay(date, language) ?? date }),
    };
  }
  const code = result.kind === 'error' ? result.code : null;
  return {
    tone: 'bad',
    text: code !== null && Object.hasOwn(MATCH_CODE_TEXTS, code) ? t(MATCH_CODE_TEXTS[code]) : actionFailure(result, t('crMatchFailed')),
  };
}

export function MatchesSection({ language, reconnect }: { language: string; reconnect: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const matches = useCreatorLoad(() => api.matches(), [api]);
  const list = matches.result?.kind === 'ok' ? asList(matches.result.data).map(asRecord) : [];
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 17 }}>{t('crMatches')}</span>} hint={t('crMatchesHint')} />
      <BookingForm open={openMatchCount(list, new Date())} language={language} onBooked={matches.reload} />
      <CreatorResultView result={matches.result} loadingLabel={t('crLoadingMatches')} onRetry={matches.reload} onReconnect={reconnect}>
        {(data) => <MatchList matches={asList(data).map(asRecord)} language={language} onChanged={matches.reload} />}
      </CreatorResultView>
    </div>
  );
}

function BookingForm({ open, language, onBooked }: { open: number; language: string; onBooked: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [date, setDate] = useState('');
  const [from, setFrom] = useState('20:00');
  const [to, setTo] = useState('21:00');
  // The nonce, the request under way and its answer live above the tabs: a form opened again mid-request shows it sending.
  const { actions, state } = useCreatorLane('match');
  const sending = state.busy !== null;
  useWhenLaneDone(state, () => {
    if (state.done?.result.kind === 'ok') setDate('');
    onBooked();
  });
  const message = matchMessage(state.done, language, t);
  const zone = systemTimeZone();
  const now = new Date();
  const problem = checkMatchWindow(date, from, to, now);
  const blocked = open >= 3;

  const send = () => {
    if (sending || problem !== null || blocked) return;
    // One nonce until a request succeeds, so a resend is the same request to the backend.
    const nonce = actions.key('match', MATCH_REQUEST, newNonce);
    actions.run('match', MATCH_REQUEST, { date }, () => api.requestMatch(date, from, to, zone, matchKey(date, from, nonce)));
  };

  const field = (id: string, label: string, control: ReactNode) => (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 6, flex: '1 1 150px' }}>
      <label htmlFor={id} style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{label}</label>
      {control}
    </div>
  );
  const timeStyle = { ...inputStyle, colorScheme: 'dark' } as const;
  return (
    <Card label={t('crMatchBook')}>
      <SectionHead title={t('crMatchBook')} hint={t('crMatchBookHint')} />
      {blocked && <Banner tone="warn">{t('crMatchOpenLimit')}</Banner>}
      <div style={{ display: 'flex', gap: 12, flexWrap: 'wrap', alignItems: 'flex-end' }}>
        {field('creator-match-date', t('crMatchDate'),
          <input id="creator-match-date" type="date" min={localDate(now, 3)} value={date} onChange={(event) => setDate(event.target.value)} dir="ltr" style={timeStyle} />)}
        {field('creator-match-from', t('crMatchFrom'),
          <input id="creator-match-from" type="time" value={from} onChange={(event) => setFrom(event.target.value)} dir="ltr" style={timeStyle} />)}
        {field('creator-match-to', t('crMatchTo'),
          <input id="creator-match-to" type="time" value={to} onChange={(event) => setTo(event.target.value)} dir="ltr" style={timeStyle} />)}
        <PrimaryButton label={sending ? t('crSending') : t('crMatchRequest')} disabled={sending || problem !== null || blocked} action={send} />
      </div>
      <span style={{ fontSize: 12, color: THEME.faint }}>
        <bdi dir="ltr">{zone}</bdi>{' · '}{t('crMatchLimits')}
      </span>
      {problem !== null && problem !== 'crMatchNeedAll' && <Banner tone="warn">{t(problem)}</Banner>}
      {message && <Banner tone={message.tone}>{message.text}</Banner>}
    </Card>
  );
}

function MatchList({ matches, language, onChanged }: { matches: BackendRecord[]; language: string; onChanged: () => void }) {
  const t = useTranslator();
  if (matches.length === 0) return <Card><EmptyNote icon="swords" title={t('crNoMatches')} body={t('crNoMatchesHint')} /></Card>;
  return (
    <Card>
      <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column' }}>
        {matches.map((match, index) => <MatchRow key={String(match.id ?? index)} match={match} language={language} onChanged={onChanged} />)}
      </ul>
    </Card>
  );
}

function MatchRow({ match, language, onChanged }: { match: BackendRecord; language: string; onChanged: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<ReactNode>(null);
  const status = typeof match.status === 'string' ? match.status : '';
  const state = Object.hasOwn(MATCH_STATES, status) ? t(MATCH_STATES[status]) : status;
  const raw = typeof match.scheduledDate === 'string' ? match.scheduledDate : '';
  const note = typeof match.adminNote === 'string' && match.adminNote.trim() !== '' ? match.adminNote : null;
  const cancel = () => {
    setBusy(true);
    setFailure(null);
    void api.cancelMatch(match.id).then((result) => {
      setBusy(false);
      if (result.kind === 'ok') onChanged();
      else setFailure(actionFailure(result, t('crMatchCancelFailed')));
    });
  };
  return (
    <li data-match={String(match.id ?? '')} style={{ display: 'flex', flexDirection: 'column', gap: 8, padding: '12px 2px', borderBottom: `1px solid ${THEME.line}` }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 12 }}>
        <div style={{ display: 'flex', flexDirection: 'column', gap: 3, flex: 1, minWidth: 0 }}>
          <span style={{ fontWeight: 700, fontSize: 14 }}>{formatDay(raw, language) ?? raw}</span>
          <span dir="ltr" style={{ fontSize: 12.5, color: THEME.dim, alignSelf: 'flex-start' }}>
            {`${String(match.scheduledTimeFrom ?? '')}–${String(match.scheduledTimeTo ?? '')} · ${String(match.timezone ?? '')}`}
          </span>
          {note && <ForeignText style={{ fontSize: 12.5, color: THEME.faint }}>{note}</ForeignText>}
        </div>
        <Badge tone={statusTone(status)}>{state}</Badge>
        {status === 'pending' && <SmallButton label={t('crCancel')} action={cancel} disabled={busy} />}
      </div>
      {failure && <Banner tone="bad">{failure}</Banner>}
    </li>
  );
}
