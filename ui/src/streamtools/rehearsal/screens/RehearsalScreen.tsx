// The rehearsal screen: the set-up form while no run is going, its progress while one is,
// and the verdict of the last run.
import { useCallback, useEffect, useRef, useState } from 'react';
import { Icon } from '../../../components/Icon';
import { NumberBox } from '../../../components/NumberBox';
import { PrimaryButton } from '../../../components/PrimaryButton';
import { useGlide } from '../../../components/useGlide';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { formatDuration } from '../../../shared/format';
import { THEME } from '../../../theme/theme';
import { Field, inputStyle } from '../../actions/screens/controls';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { PlainButton } from '../../setup/screens/ScreenBits';
import { groupNumber } from '../logic/codes';
import { barFraction, DEFAULT_BOUNDS, DEFAULT_SEED, randomSeed, seedOf, storedDuration, verdictKey } from '../logic/run';
import type { RehearsalBounds, RehearsalProgress } from '../logic/shapes';
import { useRehearsal, type RehearsalBusy } from '../useRehearsal';
import { lineStyle, pageLocale, Section } from './bits';
import { VerdictView } from './VerdictView';

const WARNINGS = ['rhWarn1', 'rhWarn2', 'rhWarn3', 'rhWarn4', 'rhWarn5', 'rhWarn6', 'rhWarn7'] as const;

export function RehearsalScreen() {
  const { selectScreen, setEditingRuleId } = useToolScreen('selectScreen', 'setEditingRuleId');
  const t = useTranslator();
  const { state, bounds, busy, error, start, stop } = useRehearsal();
  const locale = pageLocale();
  // Showing a screen closes any open rule, so the rule is opened after the switch. The
  // callback stays the same one, so the verdict is not drawn again for a new callback.
  const opener = useRef({ selectScreen, setEditingRuleId });
  useEffect(() => {
    opener.current = { selectScreen, setEditingRuleId };
  });
  const openRule = useCallback((id: string) => {
    opener.current.selectScreen('actions');
    opener.current.setEditingRuleId(id);
  }, []);
  const running = state?.running === true;
  // When a run ends, its verdict (below the form) is brought into view.
  const verdictPlace = useRef<HTMLDivElement>(null);
  const wasRunning = useRef(false);
  useEffect(() => {
    if (wasRunning.current && !running) verdictPlace.current?.scrollIntoView({ block: 'start', behavior: 'smooth' });
    wasRunning.current = running;
  }, [running]);
  // The form's values live here, so they are still there when a run ends.
  const form = useState<FormValues>(() => ({ durationMs: DEFAULT_BOUNDS.defaultMs, typedSeed: String(DEFAULT_SEED) }));
  return (
    <div data-screen-rehearsal style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      {error && (
        <p role="alert" data-rehearsal-error style={{ ...lineStyle, color: THEME.text, padding: '10px 14px', borderRadius: 10, border: `1px solid ${THEME.bad}`, background: THEME.card }}>
          {t(error.key, error.vars)}
        </p>
      )}
      {running ? (
        <RunProgress progress={state?.progress ?? null} busy={busy} stop={stop} locale={locale} />
      ) : (
        <SetupForm bounds={bounds} busy={busy} start={start} values={form[0]} setValues={form[1]} />
      )}
      <div ref={verdictPlace} style={{ scrollMarginTop: 12 }}>
        {!running && state?.verdict && (
          <VerdictView key={verdictKey(state.verdict)} state={state} verdict={state.verdict} locale={locale} openRule={openRule} />
        )}
      </div>
    </div>
  );
}

interface FormValues {
  durationMs: number;
  typedSeed: string;
}

function SetupForm({ bounds, busy, start, values, setValues }: {
  bounds: RehearsalBounds; busy: RehearsalBusy; start(seed: number, durationMs: number): void; values: FormValues; setValues(next: FormValues): void;
}) {
  const t = useTranslator();
  const { durationMs, typedSeed } = values;
  const setTypedSeed = (text: string) => setValues({ ...values, typedSeed: text });
  const seed = seedOf(typedSeed);
  const kept = Math.min(bounds.maxMs, Math.max(bounds.minMs, durationMs));
  return (
    <>
      <Section title={t('rhWarnTitle')} tone={THEME.warn} icon="warning" name="warning">
        <ul data-rehearsal-warnings style={{ ...lineStyle, margin: 0, paddingInlineStart: 20 }}>
          {WARNINGS.map((key) => <li key={key}>{t(key)}</li>)}
        </ul>
      </Section>
      <Section title={t('stRehearsal')} icon="fact_check" name="setup">
        <Field label={t('rhHowLong')} hint={t('rhHowLongHint')}>
          {(id) => (
            <NumberBox id={id} label={t('rhHowLong')} shown={String(kept / 1000)} data={{ 'data-rehearsal-duration': true }}
              read={(typed) => {
                const stored = storedDuration(typed, bounds);
                if (stored !== null) setValues({ ...values, durationMs: stored });
                return stored !== null;
              }} />
          )}
        </Field>
        <Field label={t('rhSeed')} hint={t('rhSeedHint')}>
          {(id) => (
            <div style={{ display: 'flex', gap: 8, alignItems: 'center', flexWrap: 'wrap' }}>
              <input id={id} type="number" data-rehearsal-seed min={1} step={1} value={typedSeed} aria-invalid={seed === null || undefined}
                onChange={(e) => setTypedSeed(e.target.value)} style={{ ...inputStyle, width: 160, borderColor: seed === null ? THEME.bad : THEME.lineStrong }} />
              <PlainButton label={t('rhAnotherRoom')} icon="casino" onClick={() => setTypedSeed(String(randomSeed()))} />
            </div>
          )}
        </Field>
        <div>
          <PrimaryButton full={false} label={busy === 'start' ? t('rhStarting') : t('rhStart')} busy={busy === 'start'} disabled={seed === null}
            action={() => seed !== null && start(seed, kept)} />
        </div>
      </Section>
    </>
  );
}

function RunProgress({ progress, busy, stop, locale }: { progress: RehearsalProgress | null; busy: RehearsalBusy; stop(): void; locale: string }) {
  const t = useTranslator();
  const fraction = barFraction(progress);
  const glide = useGlide(fraction * 100);
  const probe = progress?.phase === 'probe';
  return (
    <Section title={t('rhRunning')} tone={THEME.accent} icon="play_arrow" name="progress">
      <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap' }}>
        <span data-rehearsal-elapsed style={{ fontSize: 13, color: THEME.text }}>
          {t('rhElapsed', { elapsed: formatDuration((progress?.elapsedMs ?? 0) / 1000), total: formatDuration((progress?.durationMs ?? 0) / 1000) })}
        </span>
        <span data-rehearsal-sent style={{ fontSize: 13, color: THEME.dim }}>
          {t('rhEventsSent', { injected: groupNumber(locale, progress?.injected ?? 0), planned: groupNumber(locale, progress?.planned ?? 0) })}
        </span>
        <span style={{ marginInlineStart: 'auto' }}>
          <PrimaryButton full={false} label={busy === 'stop' ? t('rhStopping') : t('rhStop')} busy={busy === 'stop'} action={stop} />
        </span>
      </div>
      <div role="progressbar" aria-label={t('rhRunning')} aria-valuemin={0} aria-valuemax={100} aria-valuenow={Math.round(fraction * 100)}
        style={{ height: 8, borderRadius: 4, background: THEME.raised, overflow: 'hidden' }}>
        <div style={{ width: `${fraction * 100}%`, height: '100%', background: THEME.accent, transition: glide ? 'width 0.4s linear' : 'none' }} />
      </div>
      <p style={lineStyle}>{probe ? t('rhPhaseProbe') : t('rhPhaseRoom')}</p>
      <p style={{ ...lineStyle, color: THEME.warn, display: 'flex', gap: 6, alignItems: 'flex-start' }}>
        <Icon name="warning" size={16} />
        {t('rhFiresNow')}
      </p>
    </Section>
  );
}
