// The reliability card's lines: its colour, the connection, the pipeline and the webhooks.
import type { Translate } from '../../../i18n/translator';
import { formatDuration } from '../../../shared/format';
import type { Reliability, WebhookRule } from './shapes';

export const RELIABILITY_POLL_MS = 3_000;
export type CardTone = 'live' | 'attention' | 'danger';

export function cardTone(connection: Reliability['connection']): CardTone {
  if (connection?.connected !== true) return 'danger';
  return connection.gap === true ? 'attention' : 'live';
}

/** "Connected to @room" and its additions, joined by middle dots. */
export function connectionLine(t: Translate, connection: Reliability['connection'], now: number): string {
  const c = connection ?? {};
  const parts = [
    c.connected === true ? (c.roomId ? t('dgConnectedTo', { room: c.roomId }) : t('dgConnected')) : c.state === 'reconnecting' ? t('dgReconnecting') : t('dgNotConnected'),
  ];
  if (typeof c.lastEventAt === 'number') parts.push(t('dgLastEvent', { ago: formatDuration(Math.max(0, now - c.lastEventAt) / 1000) }));
  const reconnects = c.reconnectCount ?? 0;
  if (reconnects === 1) parts.push(t('dgReconnectedOnce'));
  else if (reconnects > 1) parts.push(t('dgReconnectedTimes', { n: reconnects }));
  return parts.join(' · ');
}

/** The stuck warning, when the connection says live but nothing came for a while. */
export function stuckLine(t: Translate, connection: Reliability['connection']): string | null {
  if (connection?.gap !== true || typeof connection.silentForMs !== 'number') return null;
  return t('dgStuck', { dur: formatDuration(connection.silentForMs / 1000) });
}

/** What the pipeline lost: "none this session", or the invalid and rate-limited counts. */
export function lossLine(t: Translate, loss: { total?: number; invalid?: number; rateLimited?: number } | undefined): string {
  if ((loss?.total ?? 0) === 0) return t('dgLostNone');
  const parts: string[] = [];
  if ((loss?.invalid ?? 0) > 0) parts.push(t('dgInvalid', { n: loss?.invalid ?? 0 }));
  if ((loss?.rateLimited ?? 0) > 0) parts.push(t('dgRateLimited', { n: loss?.rateLimited ?? 0 }));
  return parts.join(', ');
}

/** The webhooks' summary: what was delivered while none fails, else how many rules fail. */
export function webhookSummary(t: Translate, rules: readonly WebhookRule[]): string {
  const failing = rules.filter((rule) => rule.failing === true).length;
  if (failing === 0) return t('dgDelivered', { n: rules.reduce((sum, rule) => sum + (rule.delivered ?? 0), 0) });
  return failing === 1 ? t('dgFailingOne') : t('dgFailingMany', { n: failing });
}

/** A failing rule's parts after its name: its host, what went wrong, and its earlier successes. */
export function webhookParts(t: Translate, rule: WebhookRule): string[] {
  const reason = rule.lastReason ? rule.lastReason : t('dgNoReason');
  const parts: string[] = [];
  if (rule.host) parts.push(rule.host);
  if (rule.lastOutcome === 'skipped') parts.push(t('dgNeverSent', { reason }));
  else if (typeof rule.lastStatus === 'number') parts.push(t('dgRefusedWith', { status: rule.lastStatus }));
  else parts.push(t('dgNotDelivered', { reason }));
  if ((rule.delivered ?? 0) > 0) parts.push(t('dgWorkedEarlier', { n: rule.delivered ?? 0 }));
  return parts;
}
