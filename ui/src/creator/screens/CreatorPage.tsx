// The creator page: outside the shell a pointer to the launcher; for
// non-members the join pane; for members the connection's progress, then the
// tab bar with the active pane.
import type { Session } from '../../account';
import { Icon } from '../../components/Icon';
import { isDesktopApp } from '../../native/invoke';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { useCreatorConnection } from '../CreatorConnection';
import { isFinalRefusal, nativeSentenceKey } from '../logic/nativeSentences';
import { tabAfterKey } from '../logic/tabKeys';
import { CREATOR_PANES, CREATOR_TABS, type CreatorTabId } from './creatorPanes';
import { JoinPane } from './JoinPane';
import { Banner, Card, SmallButton, Spinner } from './pieces';
import { ScreenNoticeProvider, useScreenNotices } from './screenNotices';

export interface CreatorPageProps {
  language: string;
  session: Session;
  tab: string;
  onTab: (tab: string) => void;
}

/** Outside the shell: a pointer to the launcher. */
function NotInApp() {
  const t = useTranslator();
  return (
    <div data-screen="creator" style={{ maxWidth: 620 }}>
      <Card>
        <div style={{ display: 'flex', gap: 14, alignItems: 'flex-start' }}>
          <Icon name="desktop_windows" size={26} style={{ color: THEME.accent2 }} />
          <div style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
            <h2 style={{ margin: 0, fontSize: 17 }}>{t('crNotInApp')}</h2>
            <span style={{ color: THEME.dim, fontSize: 13.5, lineHeight: 1.5 }}>{t('crNotInAppHint')}</span>
          </div>
        </div>
      </Card>
    </div>
  );
}

/** The connection was refused: what is wrong, with a retry unless trying again cannot help. */
function ConnectionRefused({ refusal, retry }: { refusal: string | null; retry: () => void }) {
  const t = useTranslator();
  return (
    <div data-screen="creator" style={{ maxWidth: 720 }}>
      {/* A refusal of the phone or the session is the same on every try: it says what is wrong, without a retry. */}
      <Banner tone="bad"
        action={isFinalRefusal(refusal) ? undefined : <SmallButton label={t('crRetry')} action={retry} icon="refresh" />}>
        {t(nativeSentenceKey(refusal) ?? 'crConnectFailed')}
      </Banner>
    </div>
  );
}

/** The tab bar; the arrow keys move between tabs in the reading direction. */
function CreatorTabBar({ active, onTab }: { active: CreatorTabId; onTab: (tab: string) => void }) {
  const t = useTranslator();
  return (
    <div
      role="tablist"
      aria-label={t('crTitle')}
      onKeyDown={(event) => {
        const index = CREATOR_TABS.findIndex((entry) => entry.id === active);
        const rightToLeft = getComputedStyle(event.currentTarget).direction === 'rtl';
        const next = tabAfterKey(event.key, index, CREATOR_TABS.length, rightToLeft);
        if (next === null) return;
        event.preventDefault();
        onTab(CREATOR_TABS[next].id);
        document.getElementById(`creator-tab-${CREATOR_TABS[next].id}`)?.focus();
      }}
      style={{
        display: 'flex', gap: 4, padding: 4, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}`,
        overflowX: 'auto', scrollbarWidth: 'none',
      }}
    >
      {CREATOR_TABS.map((entry) => {
        const selected = entry.id === active;
        return (
          <button
            key={entry.id}
            type="button"
            role="tab"
            id={`creator-tab-${entry.id}`}
            aria-selected={selected}
            tabIndex={selected ? 0 : -1}
            aria-controls="creator-pane"
            onClick={() => onTab(entry.id)}
            style={{
              height: 36, padding: '0 14px', borderRadius: 9, border: 'none', display: 'inline-flex', alignItems: 'center', gap: 7,
              fontSize: 13, fontWeight: selected ? 700 : 600, whiteSpace: 'nowrap', cursor: 'pointer',
              background: selected ? THEME.raised : 'transparent', color: selected ? THEME.text : THEME.dim,
              boxShadow: selected ? `inset 0 -2px 0 ${THEME.accent}` : undefined,
            }}
          >
            <Icon name={entry.icon} size={17} />
            {t(entry.label)}
          </button>
        );
      })}
    </div>
  );
}

/** A session that ended, or a connection without its key, each with the way to connect again. */
function ConnectionWarning({ signedOut, noKey, reconnect }: { signedOut: boolean; noKey: boolean; reconnect: () => void }) {
  const t = useTranslator();
  return signedOut ? (
    <Banner tone="warn" action={<SmallButton label={t('crReconnect')} action={reconnect} icon="sync" />}>
      {t('crSessionEnded')}
    </Banner>
  ) : (
    noKey && (
      <Banner tone="warn" action={<SmallButton label={t('crRetry')} action={reconnect} icon="refresh" />}>
        {t('crNoKey')}
      </Banner>
    )
  );
}

export function CreatorPage({ language, session, tab, onTab }: CreatorPageProps) {
  const t = useTranslator();
  const connection = useCreatorConnection();
  const notices = useScreenNotices();
  if (!isDesktopApp()) {
    return <NotInApp />;
  }
  if (!connection.agency || connection.status.not_agency) {
    return (
      <div data-screen="creator">
        <JoinPane status={connection.status} language={language} />
      </div>
    );
  }
  if (connection.state === 'connecting') {
    return (
      <div data-screen="creator">
        <Spinner label={t('crConnecting')} />
      </div>
    );
  }
  if (connection.state === 'refused') {
    return <ConnectionRefused refusal={connection.refusal} retry={connection.connect} />;
  }

  const active = CREATOR_TABS.find((entry) => entry.id === tab) ?? CREATOR_TABS[0];
  const Pane = CREATOR_PANES[active.id];
  const openTab = (next: CreatorTabId) => onTab(next);
  return (
    <div data-screen="creator" style={{ display: 'flex', flexDirection: 'column', gap: 18, maxWidth: 1120 }}>
      <CreatorTabBar active={active.id} onTab={onTab} />
      <ConnectionWarning
        signedOut={notices.shown.has('signedOut')}
        noKey={!connection.status.has_key || notices.shown.has('noKey')}
        reconnect={connection.reconnect}
      />
      {/* Room at the end so that the assistant's round button never covers a pane's last row. */}
      <div role="tabpanel" id="creator-pane" aria-labelledby={`creator-tab-${active.id}`} data-pane={active.id} style={{ paddingBottom: 72 }}>
        <ScreenNoticeProvider value={notices.report}>
          {Pane ? (
            <Pane language={language} session={session} status={connection.status} reconnect={connection.reconnect} openTab={openTab} />
          ) : (
            <Card>
              <span style={{ color: THEME.dim, fontSize: 13.5 }}>{t('crTabSoon')}</span>
            </Card>
          )}
        </ScreenNoticeProvider>
      </div>
    </div>
  );
}
