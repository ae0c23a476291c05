import type { ReactNode } from 'react';
import { usePick } from '../../shared/usePick';
import { useLiveEditorPart } from '../liveEditorPart';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { gameHasWins, supportsAutoplay } from '../logic/catalogueEntry';
import { clearDeathRescue, clearResetRescue, deathView, editDeath, fieldValueFromBox, pickDeathRescue, pickResetRescue } from '../logic/configEdits';
import { DEATH_HOLD_MAX_SECONDS, RESET_RESCUE_DEFAULT_SECONDS, WINS_MAX } from '../logic/constants';
import { groupedNumber, unitLabel } from '../logic/effectText';
import { gameTuning } from '../logic/tuning';
import type { LiveConfig } from '../logic/types';
import type { EditorTabProps } from './editorTabProps';
import { GiftPicker } from './GiftPicker';
import { boxStyle, captionStyle, headingStyle, numberBoxStyle, smallButtonStyle } from './look';
import { NumberBox } from '../../components/NumberBox';
import { RescueGiftRow } from './RescueGiftRow';
import { Switch } from './Switch';
import '../editorTexts';

/** The highest "Go back by" of a game whose tuning sets no cap. */
const DEATH_BACK_UNCAPPED_MAX = 1_000_000;

function ToggleRow({ title, caption, on, onChange }: { title: string; caption: string; on: boolean; onChange(on: boolean): void }) {
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
      <div style={{ flex: 1 }}>
        <div style={headingStyle}>{title}</div>
        <div style={captionStyle}>{caption}</div>
      </div>
      <Switch on={on} label={title} onChange={onChange} />
    </div>
  );
}

interface FieldProps {
  label: string;
  unit: string;
  max: number;
  value: number;
  hint: ReactNode;
  onValue(value: number): void;
}

/** A whole-number field with its unit and hint; highlighted above 0. */
function Field({ label, unit, max, value, hint, onValue }: FieldProps) {
  const t = useTranslator();
  const shownUnit = unitLabel(t, unit);
  return (
    <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
      <span style={{ ...headingStyle, minWidth: 120 }}>{label}</span>
      <NumberBox
        shown={String(value)}
        label={shownUnit.trim() === '' ? label : t('lvSeedFieldAria', { label, unit: shownUnit.toLocaleLowerCase() })}
        title={t('lvSeedFieldTitle', { max: max > 0 ? groupedNumber(max) : '∞' })}
        read={(text) => {
          const next = fieldValueFromBox(text, max);
          if (next !== null && next !== value) onValue(next);
          return next !== null;
        }}
        style={{ ...numberBoxStyle, ...(value > 0 ? { borderColor: THEME.accent, background: `${THEME.accent}1f` } : null) }}
      />
      <span style={{ ...captionStyle, fontVariant: 'all-small-caps' }}>{shownUnit}</span>
      <span style={{ ...captionStyle, flexBasis: '100%' }}>{hint}</span>
    </div>
  );
}

type RunBoxProps = Pick<EditorTabProps, 'gameId' | 'entry' | 'config' | 'edit'>;

/** Autoplay (for a game that plays itself) and never lose. */
function RunSwitches({ entry, config, edit }: RunBoxProps) {
  const t = useTranslator();
  const set = (change: Partial<LiveConfig>) => edit((c) => ({ ...c, ...change }));
  return (
    <div style={boxStyle}>
      {supportsAutoplay(entry) && (
        <ToggleRow title={t('lvAutoplay')} caption={t(config.autoplay ? 'lvAutoplayOn' : 'lvAutoplayHint')} on={config.autoplay === true} onChange={(autoplay) => set({ autoplay })} />
      )}
      <ToggleRow title={t('liveNeverLose')} caption={t(config.neverLose ? 'liveNeverLoseOn' : 'liveNeverLoseOff')} on={config.neverLose} onChange={(neverLose) => set({ neverLose })} />
    </div>
  );
}

/** The values a run and a session open at: the score (a game with a score unit), the wins and their goal (a game with wins). */
function StartBox({ gameId, entry, config, edit }: RunBoxProps) {
  const t = useTranslator();
  const tuning = gameTuning(gameId);
  const wins = gameHasWins(entry);
  if (tuning.scoreUnit === '' && !wins) return null;
  const set = (change: Partial<LiveConfig>) => edit((c) => ({ ...c, ...change }));
  return (
    <div style={boxStyle} data-box="start">
      <Field label={t('lvStartingScore')} unit={tuning.scoreUnit} max={tuning.startScoreMax} value={config.startScore} hint={t('lvRunOpensAt')} onValue={(startScore) => set({ startScore })} />
      {wins && (
        <>
          <Field label={t('lvStartingWins')} unit="WINS" max={WINS_MAX} value={config.startWins ?? 0} hint={t('lvSessionOpensOn')} onValue={(startWins) => set({ startWins })} />
          <Field label={t('lvWinGoal')} unit="WINS" max={WINS_MAX} value={config.winGoal ?? 0} hint={t('lvWinsTarget')} onValue={(winGoal) => set({ winGoal })} />
        </>
      )}
      <div style={captionStyle}>{t('lvStartNote')}</div>
    </div>
  );
}

/** "When you die": start over or go back, the hold, and the gift that saves the run. */
function DeathBox({ gameId, config, edit }: RunBoxProps) {
  const t = useTranslator();
  const { actions } = useLiveEditorPart();
  const tuning = gameTuning(gameId);
  const death = deathView(config.death ?? {}, tuning);
  const scoreUnitWord = tuning.scoreUnit !== '' ? unitLabel(t, tuning.scoreUnit).toLocaleLowerCase() : t('lvPoints');
  const deathCaption = config.neverLose
    ? t('lvNeverLoseOn')
    : death.mode === 'reset'
      ? t('lvBackToStart')
      : death.back > 0
        ? t('lvRunDrops', { back: groupedNumber(death.back), unit: scoreUnitWord })
        : t('lvDropsCost');
  const gift = config.death?.giftName ?? '';
  return (
    <div style={{ ...boxStyle, opacity: config.neverLose ? 0.5 : 1 }} data-box="death">
      <div style={headingStyle}>{t('lvWhenYouDie')}</div>
      <div style={captionStyle}>{deathCaption}</div>
      <div role="group" aria-label={t('lvWhenYouDie')} style={{ display: 'flex', gap: 6 }}>
        {(['reset', 'back'] as const).map((mode) => (
          <button key={mode} type="button" aria-pressed={death.mode === mode} onClick={() => edit((c) => editDeath(c, tuning, { mode }))} style={smallButtonStyle(death.mode === mode)}>
            {t(mode === 'reset' ? 'lvStartOver' : 'lvGoBack')}
          </button>
        ))}
      </div>
      {death.mode === 'back' && (
        <Field label={t('lvGoBackBy')} unit={tuning.scoreUnit || 'POINTS'} max={tuning.startScoreMax || DEATH_BACK_UNCAPPED_MAX} value={death.back}
          hint={death.back > 0 ? t('lvTakenOffOnDeath') : t('lvKeepsPenalty')} onValue={(back) => edit((c) => editDeath(c, tuning, { back }))} />
      )}
      <Field label={t('lvHoldLoss')} unit="SECONDS" max={DEATH_HOLD_MAX_SECONDS} value={death.seconds}
        hint={death.seconds > 0 ? t('lvHeldFor', { seconds: death.seconds }) : t('lvLossLands')} onValue={(seconds) => edit((c) => editDeath(c, tuning, { seconds }))} />
      {death.seconds > 0 && (
        <div data-row="saved-by" style={{ display: 'flex', flexDirection: 'column', gap: 6 }}>
          <div style={headingStyle}>{t('lvSavedBy')}</div>
          <RescueGiftRow
            caption={gift !== '' ? t('lvSendingCancels', { gift, seconds: death.seconds }) : t('lvNoGiftChosen')}
            giftName={gift}
            icon={config.death?.icon ?? ''}
            onChoose={() => actions.setPicking('death')}
            onClear={() => edit((c) => clearDeathRescue(c, tuning))}
            clearTitle={t('lvNoGiftSaves')}
            clearLabel={t('lvClearRescue')}
          />
        </div>
      )}
    </div>
  );
}

/** "Reset rescue": the gift that cancels a reset while it is held. */
function ResetRescueBox({ config, edit }: RunBoxProps) {
  const t = useTranslator();
  const { actions } = useLiveEditorPart();
  const rescue = config.resetRescue;
  const rescueSeconds = rescue.seconds || RESET_RESCUE_DEFAULT_SECONDS;
  return (
    <div style={boxStyle} data-box="reset-rescue">
      <div style={headingStyle}>{t('lvResetRescue')}</div>
      <RescueGiftRow
        caption={rescue.giftName !== '' ? t('lvResetHeld', { seconds: rescueSeconds, gift: rescue.giftName }) : t('lvResetsImmediate')}
        giftName={rescue.giftName}
        icon={rescue.icon}
        onChoose={() => actions.setPicking('reset')}
        onClear={() => edit(clearResetRescue)}
        clearTitle={t('lvNoRescue')}
        clearLabel={t('lvClearResetRescue')}
      />
    </div>
  );
}

/** The picker of the death or reset rescue gift, while one is being chosen. */
function RescuePicker({ gameId, edit }: Pick<RunBoxProps, 'gameId' | 'edit'>) {
  const t = useTranslator();
  const { actions } = useLiveEditorPart();
  const { picking } = usePick('liveEditor', 'picking');
  if (picking !== 'death' && picking !== 'reset') return null;
  const tuning = gameTuning(gameId);
  return (
    <GiftPicker
      title={t('gpRescueTitle')}
      taken={[]}
      onClose={() => actions.setPicking(null)}
      onPick={(gift) => {
        actions.setPicking(null);
        edit((c) => (picking === 'death' ? pickDeathRescue(c, tuning, gift) : pickResetRescue(c, gift)));
      }}
    />
  );
}

/** "The run": autoplay and never lose, the start values, what a death costs and the reset rescue. */
export function RunTab({ gameId, entry, config, edit }: EditorTabProps) {
  const box = { gameId, entry, config, edit };
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      <RunSwitches {...box} />
      <StartBox {...box} />
      <DeathBox {...box} />
      <ResetRescueBox {...box} />
      <RescuePicker gameId={gameId} edit={edit} />
    </div>
  );
}
