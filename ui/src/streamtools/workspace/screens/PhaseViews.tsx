// What the workspace shows while it connects and while the bridge is not there.
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';

/** The stream tools' own name, the same in every language. */
export const TOOLS_BRAND = 'Kelvara';

const box = { maxWidth: 520, margin: '72px auto', padding: 28, borderRadius: 16, background: THEME.card, border: `1px solid ${THEME.line}`, textAlign: 'center' } as const;

export function ConnectingView() {
  const t = useTranslator();
  return (
    <section data-phase="connecting" aria-busy="true" style={box}>
      <Icon name="progress_activity" size={28} style={{ color: THEME.accent2, animation: 'zl-spin 900ms linear infinite' }} />
      <h2 style={{ margin: '12px 0 6px', fontSize: 22, color: THEME.text }}>{TOOLS_BRAND}</h2>
      <p style={{ margin: 0, color: THEME.text, fontSize: 14 }}>{t('wsConnecting')}</p>
      <p style={{ margin: '6px 0 0', color: THEME.dim, fontSize: 13 }}>{t('wsConnectingHint')}</p>
    </section>
  );
}

export interface OfflineViewProps {
  starting: boolean;
  onStart(): void;
  onRetry(): void;
  /** The failure's own text (another program on the port, an unreadable answer), or none. */
  why: string | null;
  /** The sidebar reports the LIVE services running: they stopped answering this window. */
  servicesRunning: boolean;
  /** Why the last "Start LIVE services" did not bring them back, or none. */
  startFailure: string | null;
}

export function OfflineView({ starting, onStart, onRetry, why, servicesRunning, startFailure }: OfflineViewProps) {
  const t = useTranslator();
  const button = (primary: boolean) => ({
    height: 40, padding: '0 16px', borderRadius: 10, border: primary ? 'none' : `1px solid ${THEME.lineStrong}`,
    background: primary ? THEME.accent : 'transparent', color: primary ? '#fff' : THEME.text, fontSize: 14, fontWeight: 700,
    display: 'inline-flex', alignItems: 'center', gap: 8, cursor: 'pointer',
  }) as const;
  const stopped = why === null && servicesRunning;
  return (
    <section data-phase="offline" data-offline-why={why === null ? (stopped ? 'stopped' : 'not-running') : 'other'} style={box}>
      <Icon name="power_off" size={30} style={{ color: THEME.warn }} />
      <h2 style={{ margin: '12px 0 8px', fontSize: 20, color: THEME.text }}>{why ?? (stopped ? t('wsStoppedTitle') : t('wsOfflineTitle'))}</h2>
      <p style={{ margin: '0 0 12px', color: THEME.dim, fontSize: 14, lineHeight: 1.5 }}>{stopped ? t('wsStoppedBody') : t('wsOfflineBody')}</p>
      {startFailure && (
        <p role="alert" data-start-failure style={{ margin: '0 0 12px', color: THEME.text, fontSize: 14, lineHeight: 1.5, padding: '8px 12px', borderRadius: 10, border: `1px solid ${THEME.bad}` }}>
          {startFailure}
        </p>
      )}
      <p data-retrying style={{ margin: '0 0 20px', color: THEME.dim, fontSize: 13 }}>{t('wsRetrying')}</p>
      <div style={{ display: 'flex', gap: 10, justifyContent: 'center', flexWrap: 'wrap' }}>
        <button type="button" disabled={starting} onClick={onStart} style={{ ...button(true), opacity: starting ? 0.6 : 1 }}>
          <Icon name="play_arrow" size={18} />
          {starting ? t('wsStarting') : t('wsStartServices')}
        </button>
        <button type="button" onClick={onRetry} style={button(false)}>
          <Icon name="refresh" size={18} />
          {t('wsTryAgain')}
        </button>
      </div>
    </section>
  );
}
