import { useRef, useState } from 'react';
import { Field } from '../components/Field';
import { inputStyle } from '../components/inputStyle';
import { PrimaryButton } from '../components/PrimaryButton';
import { GhostButton } from '../components/GhostButton';
import { useGamesServices } from '../games/useGames';
import { GAME_HOST } from '../shared/config';
import { timedFetch } from '../shared/timedFetch';
import { storedMachineId } from '../shared/machineId';
import { STORAGE_KEYS } from '../shared/storageKeys';
import { readStored } from '../shared/storage';
import { usePart, usePick } from '../shared/usePick';
import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import { useAppVersion } from '../update/launcherUpdate';
import {
  REPORT_DOING_MAX,
  REPORT_MESSAGE_MAX,
  buildProblemReport,
  sendProblemReport,
  type ReportOutcome,
} from './logic/problemReport';

/** What the form reads of the page state; running and lastGameId arrive with the library. */
export interface ProblemReportApi {
  appVersion: string;
  running?: string | null;
  lastGameId?: string | null;
  live?: string | null;
  titleOf(id: string): string;
}

export interface ProblemReportFormProps {
  api: ProblemReportApi;
  /** The request; the browser's fetch by default. */
  fetch?: (url: string, init: RequestInit) => Promise<Response>;
}

/** The game a report is about: the running one, else the last launched one. */
function reportGame(api: ProblemReportApi): string | null {
  if (api.running) return api.running;
  if (api.lastGameId !== undefined) return api.lastGameId;
  return readStored(STORAGE_KEYS.lastGame);
}

type FormState = { kind: 'editing'; failed: boolean } | { kind: 'sending' } | { kind: 'sent' };

/** The problem report: what went wrong, what the user was doing, and what is sent with it. */
export function ProblemReportForm({ api, fetch: fetcher }: ProblemReportFormProps) {
  const t = useTranslator();
  const [message, setMessage] = useState('');
  const [doing, setDoing] = useState('');
  const [state, setState] = useState<FormState>({ kind: 'editing', failed: false });
  const inFlight = useRef(false);
  const gameId = reportGame(api);

  const send = async () => {
    if (inFlight.current) return;
    const body = buildProblemReport({
      message, doing, gameId, version: api.appVersion, storedMachineId: storedMachineId(),
      userAgent: navigator.userAgent, live: api.live ?? null, lang: navigator.language || null,
    });
    if (!body) return;
    inFlight.current = true;
    setState({ kind: 'sending' });
    let outcome: ReportOutcome;
    try {
      outcome = await sendProblemReport(body, { fetch: fetcher ?? timedFetch, gameHost: GAME_HOST });
    } finally {
      inFlight.current = false;
    }
    if (outcome.sent) {
      setMessage('');
      setDoing('');
      setState({ kind: 'sent' });
    } else {
      setState({ kind: 'editing', failed: true });
    }
  };

  if (state.kind === 'sent') {
    return (
      <div data-frame="report-sent" style={{ display: 'flex', flexDirection: 'column', gap: 10, alignItems: 'flex-start' }}>
        <span style={{ fontSize: 16, fontWeight: 800, color: THEME.good }}>{t('rpSent')}</span>
        <span style={{ fontSize: 13, color: THEME.dim }}>{t('rpSentH')}</span>
        <GhostButton label={t('rpAnother')} action={() => setState({ kind: 'editing', failed: false })} />
      </div>
    );
  }

  const sending = state.kind === 'sending';
  const counter = (length: number, max: number) => (
    <span data-counter style={{ alignSelf: 'flex-end', fontSize: 11, color: THEME.faint, fontVariantNumeric: 'tabular-nums' }}>{`${length}/${max}`}</span>
  );
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <Field label={t('rpWhat')} hint={t('rpWhatH')}>
        <textarea aria-label={t('rpWhat')} rows={4} maxLength={REPORT_MESSAGE_MAX} value={message} placeholder={t('rpWhatPh')}
          onChange={(event) => setMessage(event.target.value)} style={{ ...inputStyle, height: 'auto', padding: 12, resize: 'vertical' }} />
        {counter(message.length, REPORT_MESSAGE_MAX)}
      </Field>
      <Field label={t('rpDoing')} hint={t('rpDoingH')}>
        <textarea aria-label={t('rpDoing')} rows={3} maxLength={REPORT_DOING_MAX} value={doing} placeholder={t('rpDoingPh')}
          onChange={(event) => setDoing(event.target.value)} style={{ ...inputStyle, height: 'auto', padding: 12, resize: 'vertical' }} />
        {counter(doing.length, REPORT_DOING_MAX)}
      </Field>
      <Field label={t('rpSendsWith')} hint={t('rpSendsWithH')}>
        <span data-frame="report-sends-with" style={{ fontSize: 13, color: THEME.text }}>
          <bdi>{api.appVersion || '—'}</bdi>
          {' · '}
          {gameId ? <bdi>{api.titleOf(gameId)}</bdi> : t('rpNoGame')}
        </span>
      </Field>
      {state.kind === 'editing' && state.failed && (
        <p role="alert" style={{ margin: 0, fontSize: 13, color: THEME.bad }}>{t('rpFail')}</p>
      )}
      <PrimaryButton label={sending ? t('rpSending') : t('rpSend')} busy={sending} disabled={!message.trim()} action={() => void send()} />
    </div>
  );
}

/** The form wired to the window: the version, the running and last game, the LIVE state and the titles. */
export function ProblemReportPlacement() {
  const appVersion = useAppVersion();
  const { running, lastGameId } = usePick('games', 'running', 'lastGameId');
  const live = usePart('live', (s) => s.live);
  const { titleOf } = useGamesServices();
  return <ProblemReportForm api={{ appVersion, running, lastGameId, live, titleOf }} />;
}
