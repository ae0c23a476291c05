// The appeals pane: the penalties TikTok put on the account, the tickets the
// creator opened with the agency, a ticket's conversation and the appeal form.
import { useState, type ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorApi } from '../CreatorApiContext';
import {
  APPEAL_MIN_LENGTH, appealCategory, appealStateKey, isClosedTicket, PENALTY_GUIDES, penaltyAction, penaltyBucket, penaltyIconTone,
  penaltyTimeLeft, penaltyTypeKey, ticketCategoryKey, ticketStateKey, type AppealCategory,
} from '../logic/appeals';
import { formatCreatorNumber, formatDay, formatEpochDay, parseCreatorNumber, shortenText, statusTone } from '../logic/format';
import { asList, asRecord, type BackendRecord } from '../logic/home';
import '../paneTexts';
import { VERIFY_AGE_URL } from '../verifyAge';
import { useCreatorLoad } from '../useCreatorLoad';
import { actionFailure } from './actionFailure';
import { BackendText } from './BackendText';
import { CreatorResultView } from './CreatorResultView';
import { ExternalLinkButton } from './ExternalLinkButton';
import { fieldStyle, PrimaryButton } from './formPieces';
import { Badge, Banner, Card, EmptyNote, ForeignText, SectionHead, SmallButton, Tile } from './pieces';

export interface CreatorAppealsPaneProps {
  language: string;
  reconnect: () => void;
}

/** The appeal form: closed, open without a penalty, or open for one. */
type FormState = { penalty: BackendRecord | null } | null;

export function CreatorAppealsPane({ language, reconnect }: CreatorAppealsPaneProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const appeals = useCreatorLoad(() => api.appeals(), [api]);
  const [form, setForm] = useState<FormState>(null);
  const [selected, setSelected] = useState<string | null>(null);

  return (
    <div data-pane-body="appeals" style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <SectionHead title={<span style={{ fontSize: 19 }}>{t('crAppealsTitle')}</span>} hint={t('crAppealsHint')}
        end={<SmallButton label={form ? t('crCancel') : t('crNewAppeal')} icon={form ? 'close' : 'add'}
          action={() => setForm(form ? null : { penalty: null })} />} />
      {form && (
        <AppealForm key={String(form.penalty?.id ?? 'none')} penalty={form.penalty} language={language}
          onSent={() => { setForm(null); appeals.reload(); }} />
      )}
      <CreatorResultView result={appeals.result} loadingLabel={t('crLoadingAppeals')} onRetry={appeals.reload} onReconnect={reconnect}>
        {(data) => {
          const penalties = asList(data.penalties).map(asRecord);
          const tickets = asList(data.appeals).map(asRecord);
          const ticket = selected === null ? undefined : tickets.find((entry) => String(entry.id) === selected);
          return (
            <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(360px, 1fr))', gap: 16, alignItems: 'start' }}>
              <Card label={t('crPenalties')}>
                <SectionHead title={t('crPenalties')} hint={t('crPenaltiesHint')} />
                {penalties.length === 0
                  ? <EmptyNote icon="verified_user" title={t('crNoPenalties')} body={t('crNoPenaltiesHint')} />
                  : penalties.map((penalty, index) => (
                    <PenaltyCard key={String(penalty.id ?? index)} penalty={penalty} language={language}
                      onAppeal={() => setForm({ penalty })} />
                  ))}
              </Card>
              <Card label={t('crYourTickets')}>
                {ticket
                  ? <TicketDetail ticket={ticket} language={language} onBack={() => setSelected(null)} onReplied={appeals.reload} />
                  : <TicketList tickets={tickets} language={language} onOpen={(id) => setSelected(id)} />}
              </Card>
            </div>
          );
        }}
      </CreatorResultView>
    </div>
  );
}

const ICON_COLOUR = { bad: THEME.bad, warn: THEME.warn, good: THEME.good, faint: THEME.faint } as const;

function PenaltyCard({ penalty, language, onAppeal }: { penalty: BackendRecord; language: string; onAppeal: () => void }) {
  const t = useTranslator();
  const inEffect = penalty.inEffect === true;
  const bucket = penaltyBucket(penalty.bucket);
  const guide = bucket ? PENALTY_GUIDES[bucket] : null;
  const icon = guide?.icon ?? (inEffect ? 'gpp_maybe' : 'verified_user');
  const state = appealStateKey(penalty.appealStatus);
  const lifted = parseCreatorNumber(penalty.appealStatus) === 2;
  const left = inEffect ? penaltyTimeLeft(penalty.recoverAt, Date.now(), language) : null;
  const categories = asList(penalty.categories).filter((entry): entry is string => typeof entry === 'string' && entry.trim() !== '');
  const charged = parseCreatorNumber(penalty.zpCharged) ?? 0;
  const capLost = parseCreatorNumber(penalty.capPointsLost) ?? 0;
  const badge = inEffect
    ? (penalty.permanent === true ? <Badge tone="bad">{t('crPenPermanent')}</Badge> : <Badge tone="warn">{t('crPenInEffect')}</Badge>)
    : (lifted ? <Badge tone="good">{t('crPenLifted')}</Badge> : <Badge tone="plain">{t('crPenEnded')}</Badge>);
  return (
    <article data-penalty={String(penalty.id ?? '')} data-in-effect={inEffect || undefined}
      style={{
        padding: 14, borderRadius: 12, display: 'flex', flexDirection: 'column', gap: 12,
        background: inEffect ? `${THEME.bad}14` : THEME.raised, border: `1px solid ${inEffect ? `${THEME.bad}44` : THEME.line}`,
      }}>
      <div style={{ display: 'flex', gap: 12, alignItems: 'flex-start' }}>
        <Icon name={icon} size={24} style={{ color: ICON_COLOUR[penaltyIconTone(penalty)], flexShrink: 0 }} />
        <div style={{ display: 'flex', flexDirection: 'column', gap: 5, flex: 1, minWidth: 0 }}>
          <span style={{ fontWeight: 700, fontSize: 14.5 }}>{t(penaltyTypeKey(penalty.punishType))}</span>
          {typeof penalty.policyReason === 'string' && penalty.policyReason.trim() !== '' && (
            <ForeignText style={{ fontSize: 12.5, color: THEME.dim }}>{penalty.policyReason}</ForeignText>
          )}
          {categories.length > 0 && (
            <div style={{ display: 'flex', gap: 6, flexWrap: 'wrap' }}>
              {categories.map((category) => <Badge key={category} tone="plain"><ForeignText>{category}</ForeignText></Badge>)}
            </div>
          )}
        </div>
        <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'flex-end', gap: 5 }}>
          {badge}
          {left && <span data-time-left style={{ fontSize: 12, color: THEME.warn, fontWeight: 700 }}>{t(left.key, { count: left.count })}</span>}
        </div>
      </div>
      {state && (
        <span style={{ display: 'inline-flex', alignItems: 'center', gap: 7, fontSize: 12.5, color: THEME.dim }}>
          <span aria-hidden="true" style={{ width: 7, height: 7, borderRadius: 999, background: lifted ? THEME.good : THEME.faint }} />
          {t(state)}
        </span>
      )}
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 8 }}>
        <Tile label={t('crBannedOn')} value={<span style={{ fontSize: 14 }}>{formatEpochDay(penalty.punishedAt, language) ?? '–'}</span>} />
        <Tile label={t('crLiftsOn')} value={<span style={{ fontSize: 14 }}>{formatEpochDay(penalty.recoverAt, language) ?? '–'}</span>} />
        {charged !== 0 && (
          <Tile label={t('crPenaltyCost')} tone={penalty.costRefunded === true ? 'good' : 'bad'}
            value={<span style={{ fontSize: 14 }}>{penalty.costRefunded === true ? t('crRefunded') : t('crZpUnit', { amount: formatCreatorNumber(charged, language) })}</span>} />
        )}
        {inEffect && capLost !== 0 && (
          <Tile label={t('crPenCapLost')} tone="bad"
            value={<span style={{ fontSize: 14 }}>{t('crZpUnit', { amount: formatCreatorNumber(Math.abs(capLost), language) })}</span>} />
        )}
      </div>
      {guide && (
        <div data-guide={bucket} style={{ display: 'flex', gap: 10, padding: '10px 12px', borderRadius: 10, background: `${THEME.accent}12`, border: `1px solid ${THEME.accent}33` }}>
          <Icon name={guide.icon} size={18} style={{ color: THEME.accent2, flexShrink: 0, marginTop: 1 }} />
          <div style={{ display: 'flex', flexDirection: 'column', gap: 3 }}>
            <span style={{ fontWeight: 700, fontSize: 13 }}>{t(guide.title)}</span>
            <span style={{ fontSize: 12.5, color: THEME.dim, lineHeight: 1.5 }}>{t(guide.body)}</span>
          </div>
        </div>
      )}
      {penalty.forfeitsMonth === true && <Banner tone="bad">{t('crForfeitsMonth')}</Banner>}
      <PenaltyActionRow penalty={penalty} onAppeal={onAppeal} />
    </article>
  );
}

function PenaltyActionRow({ penalty, onAppeal }: { penalty: BackendRecord; onAppeal: () => void }) {
  const t = useTranslator();
  switch (penaltyAction(penalty)) {
    case 'verifyAge':
      return <div><ExternalLinkButton url={VERIFY_AGE_URL} label={t('crPenVerifyAge')} /></div>;
    case 'alreadyAppealed':
      return (
        <span style={{ display: 'inline-flex', alignItems: 'center', gap: 7, fontSize: 13, color: THEME.good }}>
          <Icon name="check_circle" size={17} />
          {t('crAlreadyAppealed')}
        </span>
      );
    case 'askUs':
      return <div><SmallButton label={t('crAskUsToAppeal')} action={onAppeal} icon="gavel" /></div>;
    case 'getHelp':
      return <div><SmallButton label={t('crPenGetHelp')} action={onAppeal} icon="help" /></div>;
    case 'none':
      return null;
    case 'notAppealable':
      return <span style={{ fontSize: 12.5, color: THEME.faint }}>{t('crNotAppealable')}</span>;
  }
}

function TicketList({ tickets, language, onOpen }: { tickets: BackendRecord[]; language: string; onOpen: (id: string) => void }) {
  const t = useTranslator();
  return (
    <>
      <SectionHead title={t('crYourTickets')} hint={t('crYourTicketsHint')} />
      {tickets.length === 0 ? <EmptyNote icon="forum" title={t('crNoAppeals')} body={t('crNoAppealsHint')} /> : (
        <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 6 }}>
          {tickets.map((ticket, index) => (
            <li key={String(ticket.id ?? index)}>
              <button type="button" data-ticket={String(ticket.id ?? '')} onClick={() => onOpen(String(ticket.id))}
                style={{
                  width: '100%', display: 'flex', gap: 10, alignItems: 'center', padding: '10px 12px', borderRadius: 10, cursor: 'pointer',
                  border: `1px solid ${THEME.line}`, background: THEME.raised, color: THEME.text, font: 'inherit', textAlign: 'start',
                }}>
                <span style={{ display: 'flex', flexDirection: 'column', gap: 3, flex: 1, minWidth: 0 }}>
                  <span style={{ fontWeight: 700, fontSize: 13.5 }}>{t(ticketCategoryKey(ticket.category))}</span>
                  <ForeignText style={{ fontSize: 12.5, color: THEME.dim }}>
                    {shortenText(typeof ticket.description === 'string' ? ticket.description : '', 80)}
                  </ForeignText>
                  <span style={{ fontSize: 11.5, color: THEME.faint }}>{formatDay(ticket.updatedAt, language) ?? formatDay(ticket.createdAt, language) ?? ''}</span>
                </span>
                {ticket.unreadCreator === true && <Badge tone="warn">{t('crNewReply')}</Badge>}
                <Badge tone={statusTone(ticket.status)}>{t(ticketStateKey(ticket.status))}</Badge>
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}

interface TicketDetailProps {
  ticket: BackendRecord;
  language: string;
  onBack: () => void;
  onReplied: () => void;
}

function TicketDetail({ ticket, language, onBack, onReplied }: TicketDetailProps) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [text, setText] = useState('');
  const [sending, setSending] = useState(false);
  const [failure, setFailure] = useState<ReactNode>(null);
  const messages = asList(ticket.messages).map(asRecord);
  const description = typeof ticket.description === 'string' ? ticket.description : '';
  const denial = typeof ticket.denialReason === 'string' && ticket.denialReason.trim() !== '' ? ticket.denialReason : null;

  const send = () => {
    const message = text.trim();
    if (sending || message === '') return;
    setSending(true);
    setFailure(null);
    void api.replyToAppeal(ticket.id, message).then((result) => {
      setSending(false);
      if (result.kind === 'ok') {
        setText('');
        onReplied();
      } else {
        setFailure(actionFailure(result, t('crSendFailed')));
      }
    });
  };

  return (
    <div data-ticket-detail={String(ticket.id ?? '')} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <div><SmallButton label={t('crBackToAppeals')} action={onBack} icon="arrow_back" /></div>
      <div style={{ padding: 14, borderRadius: 12, background: THEME.raised, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 8 }}>
        <div style={{ display: 'flex', alignItems: 'center', gap: 8 }}>
          <span style={{ fontWeight: 700, fontSize: 14.5, flex: 1 }}>{t(ticketCategoryKey(ticket.category))}</span>
          <span style={{ fontSize: 12, color: THEME.faint }}>{formatDay(ticket.createdAt, language) ?? ''}</span>
          <Badge tone={statusTone(ticket.status)}>{t(ticketStateKey(ticket.status))}</Badge>
        </div>
        <BackendText text={description} block style={{ fontSize: 13.5, color: THEME.dim, lineHeight: 1.55 }} />
      </div>
      {denial && <Banner tone="bad"><BackendText text={denial} /></Banner>}
      {messages.length === 0 ? <EmptyNote icon="chat" title={t('crNoMessages')} body={t('crNoMessagesHint')} /> : (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
          {messages.map((message, index) => {
            const mine = message.sender === 'creator';
            return (
              <div key={String(message.id ?? index)} data-sender={mine ? 'creator' : 'agency'}
                style={{
                  marginInlineStart: mine ? '20%' : 0, marginInlineEnd: mine ? 0 : '20%', padding: '10px 12px', borderRadius: 12,
                  background: mine ? `${THEME.accent}1F` : THEME.raised, border: `1px solid ${mine ? `${THEME.accent}44` : THEME.line}`,
                  display: 'flex', flexDirection: 'column', gap: 4,
                }}>
                <span style={{ display: 'flex', gap: 8, fontSize: 11.5, color: THEME.faint }}>
                  <span style={{ fontWeight: 700, color: mine ? THEME.accent2 : THEME.dim }}>{mine ? t('crFromYou') : t('crFromZolvex')}</span>
                  <span>{formatDay(message.createdAt, language) ?? ''}</span>
                </span>
                <BackendText text={typeof message.message === 'string' ? message.message : ''} block style={{ fontSize: 13.5, lineHeight: 1.5 }} />
              </div>
            );
          })}
        </div>
      )}
      {isClosedTicket(ticket.status) ? (
        <span style={{ fontSize: 12.5, color: THEME.faint }}>{t('crTicketClosed')}</span>
      ) : (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
          <label htmlFor="creator-ticket-reply" style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{t('crReply')}</label>
          <textarea id="creator-ticket-reply" rows={4} maxLength={4000} value={text} onChange={(event) => setText(event.target.value)}
            style={{ ...fieldStyle, resize: 'vertical' }} />
          {failure && <Banner tone="bad">{failure}</Banner>}
          <div><PrimaryButton label={sending ? t('crSending') : t('crSend')} disabled={sending || text.trim() === ''} action={send} /></div>
        </div>
      )}
    </div>
  );
}

function AppealForm({ penalty, language, onSent }: { penalty: BackendRecord | null; language: string; onSent: () => void }) {
  const t = useTranslator();
  const api = useCreatorApi();
  const [category, setCategory] = useState<AppealCategory>(() => appealCategory(penalty));
  const [text, setText] = useState('');
  const [sending, setSending] = useState(false);
  const [failure, setFailure] = useState<ReactNode>(null);
  const short = text.trim().length < APPEAL_MIN_LENGTH;

  const send = () => {
    if (sending || short) return;
    setSending(true);
    setFailure(null);
    void api.submitAppeal(category, text.trim(), penalty?.id ?? undefined).then((result) => {
      setSending(false);
      if (result.kind === 'ok') onSent();
      else setFailure(actionFailure(result, t('crSendFailed')));
    });
  };

  return (
    <Card label={t('crNewAppeal')}>
      <div data-appeal-form style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
        {penalty && (
          <Banner tone="warn">
            {t('crAppealingBan', { reason: t(penaltyTypeKey(penalty.punishType)), day: formatEpochDay(penalty.punishedAt, language) ?? '' })}
          </Banner>
        )}
        <label htmlFor="creator-appeal-category" style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{t('crAppealCategory')}</label>
        <select id="creator-appeal-category" value={category} onChange={(event) => setCategory(event.target.value as AppealCategory)}
          style={{ ...fieldStyle, maxWidth: 280 }}>
          <option value="live_ban">{t('crCatLiveBan')}</option>
          <option value="account_ban">{t('crCatAccountBan')}</option>
          <option value="other">{t('crCatOther')}</option>
        </select>
        <label htmlFor="creator-appeal-text" style={{ fontSize: 12.5, fontWeight: 700, color: THEME.dim }}>{t('crWhatHappened')}</label>
        <textarea id="creator-appeal-text" rows={5} maxLength={4000} value={text} placeholder={t('crWhatHappenedHint')}
          onChange={(event) => setText(event.target.value)} style={{ ...fieldStyle, resize: 'vertical' }} />
        {short && <span style={{ fontSize: 12, color: THEME.faint }}>{t('crMinLength', { count: APPEAL_MIN_LENGTH })}</span>}
        {failure && <Banner tone="bad">{failure}</Banner>}
        <div><PrimaryButton label={sending ? t('crSending') : t('crSend')} disabled={sending || short} action={send} /></div>
      </div>
    </Card>
  );
}

