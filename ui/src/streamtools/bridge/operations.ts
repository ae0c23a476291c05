// One operation per bridge path the stream tools use, with the token in the query.
import { checkConfigReport, refusedPlace, type MediaItem, type MediaKind, type OverlayConfig, type RefusedPlace } from '../config';
import { tokenedUrl } from './handshake';
import { REQUEST_TIME_LIMIT_MS, withTimeLimit } from '../../shared/timedFetch';
import { OverlayError, withoutToken } from './overlayError';
import { answerErrorText, jsonBody, overlayRequest } from './overlayRequest';
import {
  CONFIG_ANSWER_SHAPE,
  NETWORK_SHAPE,
  SOUNDS_SHAPE,
  STATE_SHAPE,
  TEST_ANSWER_SHAPE,
  VOICE_STATE_SHAPE,
  VOICES_SHAPE,
} from './answerShapes';
import { RULE_IMPACT_SHAPE, STREAM_RECAP_SHAPE, STREAM_STATS_SHAPE, STREAMS_SHAPE } from './reportAnswerShapes';

const enc = encodeURIComponent;
/** A call whose answer nobody reads: any 2xx, with or without a body, is a success. */
const post = (path: string) => overlayRequest<unknown>(path, { method: 'POST' });

export interface OverlayConfigAnswer {
  config: OverlayConfig;
  /** True when the bridge's record did not pass the check and the default stands in for it. */
  configReplaced: boolean;
  /** Where the bridge's record first failed the check, when it was replaced. */
  refusedAt: RefusedPlace | null;
  sceneUrl: string;
  directSceneUrl?: string;
  network?: NetworkInfo;
  [field: string]: unknown;
}

export interface NetworkInfo {
  lanAccess: boolean;
  urls: string[];
}

export interface OverlayTotals {
  follows: number;
  likes: number;
  gift_diamonds: number;
  gift_count: number;
  shares: number;
  comments: number;
}

export interface OverlayState {
  clients: number;
  totals: OverlayTotals;
  startedAt: number;
  resumed: { coins: number; gifts: number; at: number } | null;
}

export interface VoiceState {
  current: { text: string; userId: string } | null;
  queued: number;
}

export interface VoiceOption {
  id: string;
  label: string;
  lang: string;
}

export type TestEvent =
  | { kind: 'gift'; giftName: string; diamonds: number }
  | { kind: 'follow' }
  | { kind: 'like' }
  | { kind: 'share' }
  | { kind: 'subscribe' }
  | { kind: 'comment'; text: string }
  | { kind: 'tts'; text: string; voice: string | null };

export interface StreamSummary {
  id: string;
  startedAt: number;
  lastEventAt: number;
  coins: number;
}

export interface BuiltInSound {
  id: string;
  label: string;
  hint: string;
}

/** The answer with its `config` checked against the token of that same config. */
function withCheckedConfig(answer: Record<string, unknown>): OverlayConfigAnswer {
  const config = answer.config as { token?: unknown } | null | undefined;
  const token = typeof config?.token === 'string' ? config.token : '';
  const checked = checkConfigReport(answer.config, token);
  const refusedAt = checked.replaced ? refusedPlace(answer.config) : null;
  return { ...answer, config: checked.config, configReplaced: checked.replaced, refusedAt } as OverlayConfigAnswer;
}

export const loadOverlayConfig = async () =>
  withCheckedConfig(await overlayRequest<Record<string, unknown>>('/overlay/config', {}, CONFIG_ANSWER_SHAPE));

/** A save refused as too big speaks of the setup, not of a file. */
const setupTooBig = (failure: unknown): never => {
  if (failure instanceof OverlayError && failure.key === 'errTooBig') {
    throw new OverlayError(failure.message, 'errSetupTooBig', failure.status);
  }
  throw failure;
};

export const saveOverlayConfig = async (config: OverlayConfig) =>
  withCheckedConfig(
    await overlayRequest<Record<string, unknown>>('/overlay/config', jsonBody('PUT', config), CONFIG_ANSWER_SHAPE).catch(setupTooBig),
  );

export const loadNetwork = () => overlayRequest<NetworkInfo>('/overlay/network', {}, NETWORK_SHAPE);
export const loadOverlayState = () => overlayRequest<OverlayState>('/overlay/state', {}, STATE_SHAPE);

/** The live feed's address (server-sent events). */
export const feedUrl = () => tokenedUrl('/overlay/stream?from=launcher');

export const resetCounters = () => post('/overlay/reset');
export const voiceState = () => overlayRequest<VoiceState>('/overlay/tts/state', {}, VOICE_STATE_SHAPE);
export const skipVoice = () => post('/overlay/tts/skip');
export const clearVoiceQueue = () => post('/overlay/tts/clear');
export const blockSpeaker = (userId?: string) =>
  overlayRequest<unknown>('/overlay/tts/block', jsonBody('POST', userId ? { userId } : {}));
/** Fails when there was nothing to replay. */
export const replayAlert = () => post('/overlay/alerts/replay');

export const listVoices = (engine?: string) =>
  overlayRequest<{ voices: VoiceOption[] }>(engine ? `/overlay/voices?engine=${enc(engine)}` : '/overlay/voices', {}, VOICES_SHAPE);

/** The test's answer; an empty body (the bridge did it and has nothing to say) is `{}`. */
export const sendTestEvent = async (event: TestEvent) =>
  (await overlayRequest<{ speakUrl?: string } | null>('/overlay/test', jsonBody('POST', event), TEST_ANSWER_SHAPE)) ?? {};

/** An upload's time limit grows with its size: the usual limit, and one more second per MiB. */
const UPLOAD_MS_PER_MIB = 1_000;
export const uploadTimeLimitMs = (bytes: number) => REQUEST_TIME_LIMIT_MS + Math.ceil(Math.max(0, bytes) / (1024 * 1024)) * UPLOAD_MS_PER_MIB;

/**
 * Uploads a file's bytes as they are, within a time limit that grows with the file's size. A refusal is a plain error
 * with the bridge's sentence, else the status number as text; no answer (none in time) is the not-answering failure.
 */
export async function uploadMedia(file: Blob & { name: string }, kind: MediaKind): Promise<MediaItem> {
  let answer: Response;
  try {
    answer = await withTimeLimit(undefined, uploadTimeLimitMs(file.size))(tokenedUrl(`/overlay/media?name=${enc(file.name)}&kind=${kind}`), {
      method: 'POST',
      cache: 'no-store',
      headers: { 'content-type': file.type || 'application/octet-stream' },
      body: file,
    });
  } catch (failure) {
    throw new OverlayError(withoutToken(failure instanceof Error ? failure.message : String(failure)), 'errNotRunning');
  }
  if (!answer.ok) throw new Error((await answerErrorText(answer)) ?? String(answer.status));
  return ((await answer.json()) as { item: MediaItem }).item;
}

export const deleteMedia = (id: string) => overlayRequest<unknown>(`/overlay/media/${enc(id)}`, { method: 'DELETE' });
export const mediaUrl = (id: string) => tokenedUrl(`/overlay/media/${enc(id)}`);

export const ruleImpact = () =>
  overlayRequest<{ windowMs: number; rules: Record<string, unknown>[] }>('/overlay/rules/impact', {}, RULE_IMPACT_SHAPE);
export const listStreams = () => overlayRequest<{ streams: StreamSummary[] }>('/overlay/streams', {}, STREAMS_SHAPE);
export const streamStats = (id: string) =>
  overlayRequest<{ stream: Record<string, unknown> }>(`/overlay/streams/${enc(id)}`, {}, STREAM_STATS_SHAPE);
export const streamRecap = (id: string) =>
  overlayRequest<{ recap: Record<string, unknown> }>(`/overlay/streams/${enc(id)}/recap`, {}, STREAM_RECAP_SHAPE);

export const listSounds = () => overlayRequest<{ sounds: BuiltInSound[] }>('/overlay/sounds', {}, SOUNDS_SHAPE);
export const addSound = (id: string) => post(`/overlay/sounds/${enc(id)}/add`);
export const soundUrl = (id: string) => tokenedUrl(`/overlay/sounds/${enc(id)}`);
