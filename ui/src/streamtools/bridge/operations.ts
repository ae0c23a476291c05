// One operation per bridge path the stream tools use, with the token in the query.
import { checkConfigReport, type MediaItem, type MediaKind, type OverlayConfig } from '../config';
import { tokenedUrl } from './handshake';
import { REQUEST_TIME_LIMIT_MS, withTimeLimit } from '../../shared/timedFetch';
import { OverlayError, withoutToken } from './overlayError';
import { answerErrorText, jsonBody, overlayRequest } from './overlayRequest';

const enc = encodeURIComponent;
const post = (path: string) => overlayRequest<unknown>(path, { method: 'POST' });

export interface OverlayConfigAnswer {
  config: OverlayConfig;
  /** True when the bridge's record did not pass the check and the default stands in for it. */
  configReplaced: boolean;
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
  return { ...answer, config: checked.config, configReplaced: checked.replaced } as OverlayConfigAnswer;
}

export const loadOverlayConfig = async () =>
  withCheckedConfig(await overlayRequest<Record<string, unknown>>('/overlay/config'));

export const saveOverlayConfig = async (config: OverlayConfig) =>
  withCheckedConfig(await overlayRequest<Record<string, unknown>>('/overlay/config', jsonBody('PUT', config)));

export const loadNetwork = () => overlayRequest<NetworkInfo>('/overlay/network');
export const loadOverlayState = () => overlayRequest<OverlayState>('/overlay/state');

/** The live feed's address (server-sent events). */
export const feedUrl = () => tokenedUrl('/overlay/stream?from=launcher');

export const resetCounters = () => post('/overlay/reset');
export const voiceState = () => overlayRequest<VoiceState>('/overlay/tts/state');
export const skipVoice = () => post('/overlay/tts/skip');
export const clearVoiceQueue = () => post('/overlay/tts/clear');
export const blockSpeaker = (userId?: string) =>
  overlayRequest<unknown>('/overlay/tts/block', jsonBody('POST', userId ? { userId } : {}));
/** Fails when there was nothing to replay. */
export const replayAlert = () => post('/overlay/alerts/replay');

export const listVoices = (engine?: string) =>
  overlayRequest<{ voices: VoiceOption[] }>(engine ? `/overlay/voices?engine=${enc(engine)}` : '/overlay/voices');

export const sendTestEvent = (event: TestEvent) =>
  overlayRequest<{ speakUrl?: string }>('/overlay/test', jsonBody('POST', event));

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

export const ruleImpact = () => overlayRequest<{ windowMs: number; rules: Record<string, unknown>[] }>('/overlay/rules/impact');
export const listStreams = () => overlayRequest<{ streams: StreamSummary[] }>('/overlay/streams');
export const streamStats = (id: string) => overlayRequest<{ stream: Record<string, unknown> }>(`/overlay/streams/${enc(id)}`);
export const streamRecap = (id: string) => overlayRequest<{ recap: Record<string, unknown> }>(`/overlay/streams/${enc(id)}/recap`);

export const listSounds = () => overlayRequest<{ sounds: BuiltInSound[] }>('/overlay/sounds');
export const addSound = (id: string) => post(`/overlay/sounds/${enc(id)}/add`);
export const soundUrl = (id: string) => tokenedUrl(`/overlay/sounds/${enc(id)}`);
