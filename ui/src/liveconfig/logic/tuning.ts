// The per-game tuning table: units, caps and steps of the maker's games.
import type { DeathMode } from './types';

export interface GameTuning {
  /** The unit word (capitals) the game counts the effect in, or "" when it is not counted in a unit. */
  unit(effect: string): string;
  scoreUnit: string;
  /** Cap of startScore and death.back; 0 = no cap. */
  startScoreMax: number;
  deathDefault: DeathMode;
  /** The exact amount a strength delivers, as shown to the user. */
  amount(strength: number, intensity: number, effect: string): number;
  /** Five shortcut values for the effect (no effect: the general ones). */
  steps(effect?: string): readonly number[];
  /** Whether an exact amount is shown as stored rather than rounded. */
  exactAsStored: boolean;
}

export type GameTuningTable = Readonly<Record<string, GameTuning>>;

const GENERAL_STEPS = [10, 100, 500, 1000, 2000] as const;

/** What a game without a row of its own gets. */
export const NO_ROW_TUNING: GameTuning = {
  unit: () => '',
  scoreUnit: '',
  startScoreMax: 0,
  deathDefault: 'reset',
  amount: (strength) => Math.round(strength),
  steps: () => GENERAL_STEPS,
  exactAsStored: false,
};

/** The rows by game id. The maker's game data is not filled in yet, so every game takes NO_ROW_TUNING. */
export const GAME_TUNING: GameTuningTable = {};

export function gameTuning(gameId: unknown, table: GameTuningTable = GAME_TUNING): GameTuning {
  return typeof gameId === 'string' && Object.hasOwn(table, gameId) ? table[gameId] : NO_ROW_TUNING;
}

/** The default death.back: the middle one of the general steps. */
export function defaultDeathBack(tuning: GameTuning): number {
  return tuning.steps()[2];
}
