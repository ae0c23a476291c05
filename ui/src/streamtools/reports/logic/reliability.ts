// The reliability card's lines: its colour, the connection, the pipeline and the webhooks.
import type { Translate } from '../../../i18n/translator';
import { formatDuration } from '../../../shared/format';
import { lossParts, type Loss } from '../../rehearsal/logic/verdict';
import type { Reliability, WebhookRule } from './shapes';

export const RELIABILITY_POLL_MS = 3_000;
export type CardTone = 'live' | 'attention' | 'danger';

export function cardTone(connection: Reliability['connection']): CardTone {
  if (connection?.connected !== true) return 'danger';
  return connection.gap === true ? 'attention' : 'live';
}

/** A text of the bridge as placed in a line: the screen marks it to keep its own direction. */
type Mark = (text: string) => string;
const asIs: Mark = (text) => text;

/** "Connected to @room" and its additions, joined by middle dots; `mark` wraps the room's name. */
export function connectionLine(t: Translate, connection: Reliability['connection'], now: number, mark: Mark = asIs): string {
  const c = connection ?? {};
  const parts = [
    c.connected === true ? (c.roomId ? t('dgConnectedTo', { room: mark(c.roomId) }) : t('dgConnected')) : c.state === 'reconnecting' ? t('dgReconnecting') : t('dgNotConnected'),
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

/** What the pipeline lost: "none this session", or the invalid, rate-limited and otherwise lost counts. */
export function lossLine(t: Translate, loss: Loss | undefined): string {
  if ((loss?.total ?? 0) === 0) return t('dgLostNone');
  const { invalid, rateLimited, other } = lossParts(loss);
  const parts: string[] = [];
  if (invalid > 0) parts.push(t('dgInvalid', { n: invalid }));
  if (rateLimited > 0) parts.push(t('dgRateLimited', { n: rateLimited }));
  if (other > 0 || parts.length === 0) parts.push(t('dgLostOther', { n: other > 0 ? other : (loss?.total ?? 0) }));
  return parts.join(', ');
}

/** The webhooks' summary: what was delivered while none fails, else how many rules fail. */
export function webhookSummary(t: Translate, rules: readonly WebhookRule[]): string {
  const failing = rules.filter((rule) => rule.failing === true).length;
  if (failing === 0) return t('dgDelivered', { n: rules.reduce((sum, rule) => sum + (rule.delivered ?? 0), 0) });
  return failing === 1 ? t('dgFailingOne') : t('dgFailingMany', { n: failing });
}

/** A failing rule's parts after its name: its host, what went wrong, and its earlier successes; `mark` wraps the bridge's texts. */
export function webhookParts(t: Translate, rule: WebhookRule, mark: Mark = asIs): string[] {
  const reason = rule.lastReason ? mark(rule.lastReason) : t('dgNoReason');
  const parts: string[] = [];
  if (rule.host) parts.push(mark(rule.host));
  if (rule.lastOutcome === 'skipped') parts.push(t('dgNeverSent', { reason }));
  else if (typeof rule.lastStatus === 'number') parts.push(t('dgRefusedWith', { status: rule.lastStatus }));
  else parts.push(t('dgNotDelivered', { reason }));
  if ((rule.delivered ?? 0) > 0) parts.push(t('dgWorkedEarlier', { n: rule.delivered ?? 0 }));
  return parts;
}
