import { BrandLockup } from '../../components/BrandLockup';
import { Icon } from '../../components/Icon';
import { PrimaryButton } from '../../components/PrimaryButton';
import { useGlide } from '../../components/useGlide';
import { WindowStrip } from '../../components/WindowStrip';
import type { Translate } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { formatBytes } from '../../shared/format';
import { THEME } from '../../theme/theme';
import { shownUpdateFailure } from '../logic/updateFailure';
import { gateScreen } from '../logic/gateScreen';
import type { UpdatePageState } from '../logic/updateState';

export interface StartGateProps {
  state: UpdatePageState;
  retryGate: () => void;
  restartIntoUpdate: () => void;
}

/**
 * The progress track's outline is 4.2:1 against the gate's surface and the fill 5:1, so the
 * whole track and a few per cent of it both read (the dark inside alone was 1.09:1).
 */
const GATE_TRACK_EDGE = THEME.faint;

type GateScreen = ReturnType<typeof gateScreen>;

/** What the gate shows for its screen: icon, title, text, the failure's tooltip and the button. */
function gateLook(screen: GateScreen, t: Translate, retryGate: () => void, restartIntoUpdate: () => void) {
  switch (screen.kind) {
    case 'offline':
      return { icon: 'cloud_off', title: t('sgOfflineT'), text: t('sgOfflineB'), button: { label: t('ebTryAgain'), action: retryGate } };
    case 'checking':
      return { icon: 'system_update_alt', title: t('sgCheckT'), text: t('sgCheckB') };
    case 'ready':
      return { icon: 'restart_alt', title: t('sgReadyT'), text: t('sgReadyB'), button: { label: t('sgRestart'), action: restartIntoUpdate } };
    case 'failed': {
      const failure = shownUpdateFailure(screen.error, t('uNotVerified'));
      return {
        icon: 'system_update_alt', title: t('sgFailT'), text: failure.text ?? t('sgFailB'), tooltip: failure.tooltip,
        button: { label: t('ebTryAgain'), action: retryGate },
      };
    }
    case 'updating':
      return { icon: 'system_update_alt', title: t('sgUpdT', { v: screen.version }), text: t('sgUpdB') };
  }
}

/** The update's progress track with its per cent and, once the size is known, the bytes. */
function GateProgress({ screen, label }: { screen: Extract<GateScreen, { kind: 'updating' }>; label: string }) {
  const glide = useGlide(screen.pct);
  return (
    <div style={{ width: 300, maxWidth: '100%', display: 'flex', alignItems: 'center', gap: 12 }}>
      <div
        role="progressbar"
        aria-label={label}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={Math.round(screen.pct)}
        aria-valuetext={`${screen.shown}%`}
        style={{ flex: 1, height: 8, borderRadius: 4, background: THEME.raised, border: `1px solid ${GATE_TRACK_EDGE}`, overflow: 'hidden' }}
      >
        <div style={{ width: `${screen.pct}%`, height: '100%', background: THEME.accent, transition: glide ? 'width 200ms' : undefined }} />
      </div>
      <span data-testid="gate-progress" style={{ fontSize: 12, color: THEME.dim, fontVariantNumeric: 'tabular-nums', whiteSpace: 'nowrap' }}>
        <bdi>{screen.shown}%</bdi>
        {screen.total > 0 && (
          <>
            {' · '}
            <bdi>
              {formatBytes(screen.received)} / {formatBytes(screen.total)}
            </bdi>
          </>
        )}
      </span>
    </div>
  );
}

/** The full-window screen shown until the start gate is ready. */
export function StartGate({ state, retryGate, restartIntoUpdate }: StartGateProps) {
  const t = useTranslator();
  const screen = gateScreen(state);
  const look = gateLook(screen, t, retryGate, restartIntoUpdate);

  return (
    <div style={{ display: 'flex', flexDirection: 'column', height: '100%', background: THEME.bg, color: THEME.text }}>
      <WindowStrip />
      <main
        className="zl-stage"
        style={{ flex: 1, display: 'flex', alignItems: 'center', justifyContent: 'center', padding: 28, background: THEME.surface }}
      >
        <div style={{ width: 420, maxWidth: '100%', display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 18, textAlign: 'center' }}>
          <BrandLockup />
          <span
            style={{
              width: 64,
              height: 64,
              borderRadius: 18,
              display: 'grid',
              placeItems: 'center',
              background: THEME.card,
              border: `1px solid ${THEME.line}`,
              color: screen.kind === 'failed' ? THEME.bad : THEME.accent2,
            }}
          >
            <Icon name={look.icon} size={32} />
          </span>
          <h1 style={{ margin: 0, fontSize: 22, fontWeight: 800 }}>{look.title}</h1>
          <p dir="auto" title={'tooltip' in look ? look.tooltip : undefined} style={{ margin: 0, fontSize: 14, lineHeight: 1.55, color: THEME.dim }}>
            {look.text}
          </p>
          {screen.kind === 'updating' && <GateProgress screen={screen} label={look.title} />}
          {look.button && (
            <div style={{ width: 220 }}>
              <PrimaryButton label={look.button.label} action={look.button.action} />
            </div>
          )}
        </div>
      </main>
    </div>
  );
}
