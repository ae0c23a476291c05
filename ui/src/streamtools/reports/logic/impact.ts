// One rule's line in "Rule impact": how often it fired, what followed within its window, and
// how much that is worth (diagnostics marks thin samples; the recap has its own empty text).
import { formatCount } from '../../../i18n/formatCount';
import type { Translate } from '../../../i18n/translator';
import type { ImpactRule } from './shapes';

export const IMPACT_POLL_MS = 5_000;
export const DEFAULT_WINDOW_MS = 60_000;
export const THIN_SAMPLE = 5;

export interface ImpactRowText {
  name: string;
  fired: string;
  /** What followed (or the empty-window text). */
  followed: string;
  /** "based on …" with the thin note; none when nothing was measured. */
  basis: string | null;
  pending: string | null;
}

const seconds = (ms: number | undefined, fallback: number) => Math.round((typeof ms === 'number' ? ms : fallback) / 1000);

export function impactRow(t: Translate, rule: ImpactRule, { recap = false, windowMs = DEFAULT_WINDOW_MS }: { recap?: boolean; windowMs?: number } = {}): ImpactRowText {
  const fires = rule.fireCount ?? 0;
  const sample = rule.sampleSize ?? 0;
  const s = seconds(rule.windowMs, windowMs);
  const pending = (rule.pending ?? 0) > 0 ? t('dgPending', { n: rule.pending ?? 0 }) : null;
  const head = { name: rule.ruleName ? rule.ruleName : (rule.ruleId ?? ''), fired: fires === 1 ? t('dgFiredOnce') : t('dgFiredTimes', { n: fires }), pending };
  if (sample === 0) return { ...head, followed: recap ? t('rcNoWindow') : t('dgStillWindow', { s }), basis: null };
  const a = rule.activity ?? {};
  const parts = [
    [a.diamonds, 'dgDiamonds'],
    [a.gifts, 'dgGifts'],
    [a.likes, 'dgLikes'],
    [a.follows, 'dgFollows'],
  ] as const;
  const shown = parts.filter(([n]) => (n ?? 0) !== 0).map(([n, key]) => t(key, { n: formatCount(n ?? 0) }));
  const basis = sample === 1 ? t('dgSingle') : t('dgBasedOn', { n: sample });
  const thin = !recap && sample > 0 && sample < THIN_SAMPLE;
  return {
    ...head,
    followed: `${shown.length > 0 ? shown.join(', ') : t('dgNothing')} ${t('dgWithin', { s })}`,
    basis: thin ? `${basis} — ${t('dgThin')}` : basis,
  };
}

/** The hint's window in whole seconds. */
export const windowSeconds = (windowMs: number | undefined) => seconds(windowMs, DEFAULT_WINDOW_MS);
