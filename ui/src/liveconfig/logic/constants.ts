// Fixed values of the LIVE configuration.

export const LIKE_GOAL_DEFAULT = 1000;
export const LIKE_GOAL_STEPS = [200, 500, 1000, 2500, 5000] as const;
export const LIKE_RESET_STEPS = [0, 25_000, 50_000, 100_000, 250_000] as const;

export const RAIL_SCALE_DEFAULT = 1;
export const RAIL_SCALE_MIN = 0.6;
export const RAIL_SCALE_MAX = 2.5;

/** The longest a death is held, in seconds. */
export const DEATH_HOLD_MAX_SECONDS = 120;
/** The highest startWins and winGoal. */
export const WINS_MAX = 999;
/** How long a reset is held when the catalogue gives no time, in seconds. */
export const RESET_RESCUE_DEFAULT_SECONDS = 60;

/** The strength each intensity step stands for (index = intensity − 1). */
export const INTENSITY_STRENGTHS = [10, 100, 500, 1000, 2000] as const;
