// Browser sign-in timing: a poll 2 s after each answer, until the code expires.

export const PAIR_POLL_MS = 2000;

/** True once the time is past the start + expiresIn seconds (a code without expiresIn does not expire). */
export function pairingExpired(startedAt: number, expiresIn: number | undefined, now: number): boolean {
  return expiresIn !== undefined && now > startedAt + expiresIn * 1000;
}

/** The link page on the game host for a code. */
export const linkAddress = (gameHost: string, code: string) => `${gameHost}/link?code=${encodeURIComponent(code)}`;
