// The shapes of the bridge's answers as the page reads them. A field the screens read with a
// default may be absent or null; a field that is there must have its type, lists must be
// lists and moments must be dates a clock can show, so an answer the screens cannot read
// fails at the call instead of inside a screen. Unknown fields are allowed.
import { z } from 'zod';

/** The largest moment a date can hold, in milliseconds either side of 1970. */
const DATE_LIMIT_MS = 8.64e15;

export const count = z.number().nullish();
export const moment = z.number().min(-DATE_LIMIT_MS).max(DATE_LIMIT_MS).nullish();
export const words = z.string().nullish();
export const yesNo = z.boolean().nullish();
export const listOf = <T extends z.ZodType>(item: T) => z.array(item).nullish();
export const part = <S extends z.ZodRawShape>(fields: S) => z.object(fields).nullish();
export const params = z.record(z.string(), z.unknown()).nullish();

/** A call whose answer body nobody reads: anything, an empty body included, is a success. */
export const ANY_ANSWER = z.unknown();

export const HANDSHAKE_SHAPE = z.object({
  httpPort: z.int().min(1).max(65_535),
  token: z.string().min(1),
});

export const NETWORK_SHAPE = z.object({ lanAccess: yesNo, urls: listOf(z.string()) });

export const CONFIG_ANSWER_SHAPE = z.object({
  // Checked by the configuration's own check, which puts the default in place of a refused one.
  config: z.unknown().optional(),
  sceneUrl: words,
  directSceneUrl: words,
  network: NETWORK_SHAPE.nullish(),
});

export const STATE_SHAPE = z.object({
  clients: count,
  totals: part({ follows: count, likes: count, gift_diamonds: count, gift_count: count, shares: count, comments: count }),
  startedAt: moment,
  resumed: part({ coins: count, gifts: count, at: moment }),
});

export const VOICE_STATE_SHAPE = z.object({
  current: part({ text: words, userId: words }),
  queued: count,
});

export const VOICES_SHAPE = z.object({
  voices: listOf(z.object({ id: z.string(), label: z.string(), lang: z.string() })),
});

/** A test's answer; a voice test names where its speech is. An empty body is a success. */
export const TEST_ANSWER_SHAPE = part({ speakUrl: words });

export const SOUNDS_SHAPE = z.object({
  sounds: listOf(z.object({ id: z.string(), label: words, hint: words })),
});
