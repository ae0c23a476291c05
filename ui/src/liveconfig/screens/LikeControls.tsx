import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { LIKE_GOAL_STEPS, LIKE_RESET_STEPS } from '../logic/constants';
import { likeGoalFromBox, likeResetFromBox, likeResetNote, likeStepLabel } from '../logic/configEdits';
import { groupedNumber } from '../logic/effectText';
import type { LiveConfig } from '../logic/types';
import { NumberBox } from '../../components/NumberBox';
import { captionStyle, headingStyle, numberBoxStyle, smallButtonStyle } from './look';
import '../editorTexts';

export interface LikeControlsProps {
  config: LiveConfig;
  edit(change: (config: LiveConfig) => LiveConfig): void;
}

/** The like goal and the like reset, under the likes row. */
export function LikeControls({ config, edit }: LikeControlsProps) {
  const t = useTranslator();
  const note = likeResetNote(config);
  const resetNote =
    note.kind === 'never'
      ? t('lvLikesNeverEnd')
      : t('lvLikesCondemnCount', { n: groupedNumber(note.likes) }) +
        (note.kind === 'rescued' ? t('lvCondemnRescue', { seconds: note.seconds, gift: note.gift }) : t('lvCondemnImmediate'));
  return (
    <div data-control="likes" style={{ display: 'flex', flexDirection: 'column', gap: 10, paddingInlineStart: 4 }}>
      <div role="group" aria-label={t('lvGoal')} style={{ display: 'flex', alignItems: 'center', gap: 6, flexWrap: 'wrap' }}>
        <span style={{ ...headingStyle, minWidth: 56 }}>{t('lvGoal')}</span>
        {LIKE_GOAL_STEPS.map((step) => (
          <button key={step} type="button" aria-pressed={config.likeGoal === step} onClick={() => edit((c) => ({ ...c, likeGoal: step }))}
            style={smallButtonStyle(config.likeGoal === step)}>
            {likeStepLabel(step)}
          </button>
        ))}
        <NumberBox shown={String(config.likeGoal)} label={t('lvLikesNeeded')} style={numberBoxStyle}
          read={(text) => {
            const goal = likeGoalFromBox(text);
            if (goal !== null && goal !== config.likeGoal) edit((c) => ({ ...c, likeGoal: goal }));
            return goal !== null;
          }} />
      </div>
      <div style={captionStyle}>{t('lvLikeGoalNote', { n: groupedNumber(config.likeGoal) })}</div>
      <div role="group" aria-label={t('lvReset')} style={{ display: 'flex', alignItems: 'center', gap: 6, flexWrap: 'wrap' }}>
        <span style={{ ...headingStyle, minWidth: 56 }}>{t('lvReset')}</span>
        {LIKE_RESET_STEPS.map((step) => {
          const selected = config.likeReset.likes === step;
          return (
            <button key={step} type="button" aria-pressed={selected} onClick={() => edit((c) => ({ ...c, likeReset: { likes: step } }))}
              style={step === 0 ? smallButtonStyle(selected, THEME.dim, THEME.bg) : smallButtonStyle(selected, THEME.bad)}>
              {step === 0 ? t('lvOff') : likeStepLabel(step)}
            </button>
          );
        })}
        <NumberBox shown={String(config.likeReset.likes)} label={t('lvLikesCondemn')} style={numberBoxStyle}
          read={(text) => {
            const likes = likeResetFromBox(text);
            if (likes !== null && likes !== config.likeReset.likes) edit((c) => ({ ...c, likeReset: { likes } }));
            return likes !== null;
          }} />
      </div>
      <div data-note="like-reset" style={captionStyle}>{resetNote}</div>
    </div>
  );
}
