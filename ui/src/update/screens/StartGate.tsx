import { BrandLockup } from '../../components/BrandLockup';
import { Icon } from '../../components/Icon';
import { PrimaryButton } from '../../components/PrimaryButton';
import { WindowStrip } from '../../components/WindowStrip';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { gateScreen } from '../logic/gateScreen';
import type { UpdatePageState } from '../logic/updateState';

export interface StartGateProps {
  state: UpdatePageState;
  retryGate: () => void;
  restartIntoUpdate: () => void;
}

/** The full-window screen shown until the start gate is ready. */
export function StartGate({ state, retryGate, restartIntoUpdate }: StartGateProps) {
  const t = useTranslator();
  const screen = gateScreen(state);
  const look = (() => {
    switch (screen.kind) {
      case 'offline':
        return { icon: 'cloud_off', title: t('sgOfflineT'), text: t('sgOfflineB'), button: { label: t('ebTryAgain'), action: retryGate } };
      case 'checking':
        return { icon: 'system_update_alt', title: t('sgCheckT'), text: t('sgCheckB') };
      case 'ready':
        return { icon: 'restart_alt', title: t('sgReadyT'), text: t('sgReadyB'), button: { label: t('sgRestart'), action: restartIntoUpdate } };
      case 'failed':
        return { icon: 'system_update_alt', title: t('sgFailT'), text: screen.error ?? t('sgFailB'), button: { label: t('ebTryAgain'), action: retryGate } };
      case 'updating':
        return { icon: 'system_update_alt', title: t('sgUpdT', { v: screen.version }), text: t('sgUpdB') };
    }
  })();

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
          <p style={{ margin: 0, fontSize: 14, lineHeight: 1.55, color: THEME.dim }}>{look.text}</p>
          {screen.kind === 'updating' && (
            <div
              role="progressbar"
              aria-label={look.title}
              aria-valuemin={0}
              aria-valuemax={100}
              aria-valuenow={Math.round(screen.pct)}
              style={{ width: 260, height: 6, borderRadius: 3, background: THEME.raised, overflow: 'hidden' }}
            >
              <div style={{ width: `${screen.pct}%`, height: '100%', background: THEME.accent, transition: 'width 200ms' }} />
            </div>
          )}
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
