import { useEffect, useState, type Dispatch, type ReactNode, type SetStateAction } from 'react';
import { Icon } from '../../components/Icon';
import { PrimaryButton } from '../../components/PrimaryButton';
import { Switch } from '../../components/Switch';
import { useModalFocus } from '../../components/useModalFocus';
import type { Settings } from '../../shared/settings';
import { markStartupChosen } from '../../shared/startupChoice';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { finishOnboarding, onboarded } from '../logic/legal';

/** The step-3 rows tick one by one at this pace; they are an animation only. */
export const CHECK_STEP_MS = 620;
const CHECK_ROWS = 4;

export interface OnboardingProps {
  settings: Settings;
  setSettings: Dispatch<SetStateAction<Settings>>;
  /** The event chips shown on the first step. */
  eventChips: ReactNode;
  /** Called after Finish stored that the onboarding is done. */
  onDone: () => void;
}

/** The last step's ticked checks, counted up from 0 each time the step is shown. */
function useCheckCounter(step: number) {
  const [counter, setCounter] = useState(0);
  useEffect(() => {
    if (step !== 3) return;
    setCounter(0);
    const timer = setInterval(() => setCounter((n) => Math.min(CHECK_ROWS, n + 1)), CHECK_STEP_MS);
    return () => clearInterval(timer);
  }, [step]);
  return counter;
}

/** The shown step's title, text and content. */
function StepContent({ step, counter, settings, setSettings, eventChips }: Omit<OnboardingProps, 'onDone'> & { step: number; counter: number }) {
  const t = useTranslator();
  return (
    <>
      {step === 1 && (
        <>
          <h2 style={titleStyle}>{t('ob1T')}</h2>
          <p style={bodyStyle}>{t('ob1B')}</p>
          {eventChips}
        </>
      )}
      {step === 2 && (
        <>
          <h2 style={titleStyle}>{t('ob2T')}</h2>
          <p style={bodyStyle}>{t('ob2B')}</p>
          <StartChoices settings={settings} setSettings={setSettings} />
        </>
      )}
      {step === 3 && (
        <>
          <h2 style={titleStyle}>{t('ob4T')}</h2>
          <p style={bodyStyle}>{t('ob4B')}</p>
          <CheckList done={counter} />
        </>
      )}
    </>
  );
}

/** The three-step overlay shown once after the first sign-in. */
export function Onboarding({ settings, setSettings, eventChips, onDone }: OnboardingProps) {
  const t = useTranslator();
  const [step, setStep] = useState(1);
  const counter = useCheckCounter(step);

  const finish = () => {
    finishOnboarding();
    onDone();
  };
  const primaryDisabled = step === 3 && counter < CHECK_ROWS;
  // Passing the second step is the start-up choice: only then is the start-at-login entry written.
  const next = () => {
    if (step === 2) markStartupChosen();
    setStep(step + 1);
  };
  const primary = step < 3 ? next : finish;
  // The onboarding cannot be closed: no Escape; Enter presses its primary button.
  const focusRef = useModalFocus<HTMLDivElement>({ initialFocus: '.zl-btn-primary', onEnter: primaryDisabled ? undefined : primary });

  return (
    <div
      ref={focusRef}
      tabIndex={-1}
      role="dialog"
      aria-modal="true"
      aria-label={t('ob1T')}
      style={{ position: 'fixed', inset: 0, zIndex: 50, display: 'grid', placeItems: 'center', background: 'rgba(4,5,8,0.72)', backdropFilter: 'blur(6px)' }}
    >
      <div style={{ display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 14 }}>
        <div
          style={{
            width: 480,
            maxWidth: 'calc(100vw - 40px)',
            background: THEME.card,
            border: `1px solid ${THEME.lineStrong}`,
            borderRadius: 18,
            padding: 26,
            display: 'flex',
            flexDirection: 'column',
            gap: 16,
            color: THEME.text,
          }}
        >
          <StepContent step={step} counter={counter} settings={settings} setSettings={setSettings} eventChips={eventChips} />
          <PrimaryButton
            label={step < 3 ? t('obContinue') : t('obFinish')}
            disabled={primaryDisabled}
            action={primary}
          />
        </div>
        <StepDots step={step} />
      </div>
    </div>
  );
}

/** The second step's choices: start the game with the launcher, start the launcher with the system. */
function StartChoices({ settings, setSettings }: Pick<OnboardingProps, 'settings' | 'setSettings'>) {
  const t = useTranslator();
  return (
    <>
      <SwitchRow
        label={t('obP1')}
        hint={t('obP1H')}
        on={settings.autoGame}
        toggle={() => setSettings((s) => ({ ...s, autoGame: !s.autoGame }))}
      />
      <SwitchRow
        label={t('obP2')}
        hint={t('obP2H')}
        on={settings.autostart}
        toggle={() => setSettings((s) => ({ ...s, autostart: !s.autostart }))}
      />
    </>
  );
}

/** The last step's four checks: `done` of them ticked, the next one turning, the rest waiting. */
function CheckList({ done }: { done: number }) {
  const t = useTranslator();
  const checks = [t('evBridge'), t('gameConn'), t('network'), t('cFiles')];
  return (
    <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 10 }}>
      {checks.map((label, index) => (
        <li key={label} data-check={index < done ? 'done' : index === done ? 'running' : 'waiting'} style={{ display: 'flex', alignItems: 'center', gap: 10, fontSize: 14 }}>
          {index < done ? (
            <Icon name="check_circle" size={20} style={{ color: THEME.good }} />
          ) : index === done ? (
            <Icon name="progress_activity" size={20} style={{ color: THEME.accent2, animation: 'zl-spin 900ms linear infinite' }} />
          ) : (
            <Icon name="radio_button_unchecked" size={20} style={{ color: THEME.faint }} />
          )}
          {label}
        </li>
      ))}
    </ul>
  );
}

/** Which of the three steps is shown, as dots. */
function StepDots({ step }: { step: number }) {
  return (
    <div aria-hidden="true" style={{ display: 'flex', gap: 7 }}>
      {[1, 2, 3].map((dot) => (
        <span key={dot} style={{ width: 8, height: 8, borderRadius: '50%', background: dot === step ? THEME.accent : THEME.lineStrong }} />
      ))}
    </div>
  );
}

const titleStyle = { margin: 0, fontSize: 20, fontWeight: 800 } as const;
const bodyStyle = { margin: 0, fontSize: 14, lineHeight: 1.55, color: THEME.dim } as const;

/** A labelled switch with its hint, in the card's look. */
function SwitchRow({ label, hint, on, toggle }: { label: string; hint: string; on: boolean; toggle: () => void }) {
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 14 }}>
      <span style={{ flex: 1, display: 'flex', flexDirection: 'column', gap: 3 }}>
        <span style={{ fontSize: 14, fontWeight: 600 }}>{label}</span>
        <span style={{ fontSize: 12, color: THEME.faint }}>{hint}</span>
      </span>
      <Switch label={label} on={on} onChange={toggle} look="card" />
    </div>
  );
}

/** The onboarding while it is not done; Finish hides it for good. */
export function OnboardingOverlay(props: Omit<OnboardingProps, 'onDone'>) {
  const [done, setDone] = useState(onboarded);
  if (done) return null;
  return <Onboarding {...props} onDone={() => setDone(true)} />;
}
