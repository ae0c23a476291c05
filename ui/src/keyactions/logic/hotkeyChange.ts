// What one hotkey action does to a game's LIVE configuration: the changed file and its
// toast, a refusal toast that writes nothing, or nothing at all for an unknown action.
import {
  clampRailScale,
  isFiniteNumber,
  LIKE_GOAL_DEFAULT,
  LIKE_GOAL_STEPS,
  supportsAutoplay,
  type LiveCatalogueEntry,
  type LiveConfig,
} from '../../liveconfig';
import type { TextKey, TranslateVars } from '../../i18n/translator';
import { THEME } from '../../theme/theme';

/** A toast to show: the text key with its values, the icon and the colour. */
export interface HotkeyToast {
  key: TextKey;
  vars?: TranslateVars;
  icon: string;
  colour: string;
}

export type HotkeyChange =
  | { kind: 'change'; config: LiveConfig; toast: HotkeyToast }
  | { kind: 'refuse'; toast: HotkeyToast }
  | { kind: 'ignore' };

const RAIL_STEP = 0.1;

/** Like goals and other counts read the same in every language: 7,000. */
const grouped = (n: number) => n.toLocaleString('en-US');

export const NO_GAME_TOAST: HotkeyToast = { key: 'hkTNoGame', icon: 'sports_esports', colour: THEME.warn };
/** The game's file could not be read: nothing is changed. */
export const unreadableToast = (game: string): HotkeyToast => ({ key: 'hkTUnreadable', vars: { game }, icon: 'sports_esports', colour: THEME.warn });
export const SAVE_FAILED_TOAST: HotkeyToast = { key: 'hkTSaveFail', icon: 'error', colour: THEME.bad };
export const SAVE_RETRYING_TOAST: HotkeyToast = { key: 'hkTSaveRetrying', icon: 'sync_problem', colour: THEME.warn };

const refuse = (toast: HotkeyToast): HotkeyChange => ({ kind: 'refuse', toast });
const change = (config: LiveConfig, toast: HotkeyToast): HotkeyChange => ({ kind: 'change', config, toast });

function railChange(config: LiveConfig, direction: 1 | -1): HotkeyChange {
  const current = clampRailScale(config.railScale ?? 1);
  const next = clampRailScale(Math.round((current + direction * RAIL_STEP) * 100) / 100);
  const pct = Math.round(next * 100);
  if (next === current) return refuse({ key: 'hkTRailLimit', vars: { pct }, icon: 'straighten', colour: THEME.warn });
  return change({ ...config, railScale: next }, { key: 'hkTRail', vars: { pct }, icon: 'straighten', colour: THEME.accent });
}

function likeGoalChange(config: LiveConfig, direction: 1 | -1): HotkeyChange {
  const current = isFiniteNumber(config.likeGoal) ? config.likeGoal : LIKE_GOAL_DEFAULT;
  const next =
    direction > 0
      ? (LIKE_GOAL_STEPS.find((step) => step > current) ?? current)
      : ([...LIKE_GOAL_STEPS].reverse().find((step) => step < current) ?? current);
  if (next === current) {
    return refuse({ key: 'hkTLikeLimit', vars: { n: grouped(current) }, icon: 'favorite', colour: THEME.warn });
  }
  return change({ ...config, likeGoal: next }, { key: 'hkTLike', vars: { n: grouped(next) }, icon: 'favorite', colour: THEME.accent });
}

/** The change `action` makes to the configuration of a game with that catalogue entry. */
export function hotkeyChange(action: string, config: LiveConfig, entry: LiveCatalogueEntry | null | undefined): HotkeyChange {
  switch (action) {
    case 'autoplay': {
      if (!supportsAutoplay(entry)) return refuse({ key: 'hkTNoAutoplay', icon: 'block', colour: THEME.warn });
      const autoplay = config.autoplay !== true;
      return change(
        { ...config, autoplay },
        { key: autoplay ? 'hkTAutoplayOn' : 'hkTAutoplayOff', icon: 'auto_mode', colour: autoplay ? THEME.good : THEME.dim },
      );
    }
    case 'neverLose': {
      const neverLose = config.neverLose !== true;
      return change(
        { ...config, neverLose },
        { key: neverLose ? 'hkTNeverLoseOn' : 'hkTNeverLoseOff', icon: 'shield', colour: neverLose ? THEME.good : THEME.dim },
      );
    }
    case 'railUp':
      return railChange(config, 1);
    case 'railDown':
      return railChange(config, -1);
    case 'likeGoalUp':
      return likeGoalChange(config, 1);
    case 'likeGoalDown':
      return likeGoalChange(config, -1);
    default:
      return { kind: 'ignore' };
  }
}
