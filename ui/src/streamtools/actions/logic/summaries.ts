// One-line descriptions of a trigger, a rule and an effect, and the sample values of templates.
import type { Translate } from '../../../i18n/translator';
import type { ActionRule, BilingualText, EffectSlot, MediaItem, Trigger } from '../../config';
import { EFFECT_TABLE, FULL_FRAME_LABELS, TRIGGER_TABLE } from './tables';

export type ContentLanguage = 'en' | 'ar';

/** Wraps a text of the setup's own (a name, a keyword, a rule's words) as it is placed in a line: the screen marks it to keep its own direction. */
export type Mark = (text: string) => string;
const asIs: Mark = (text) => text;

const SAMPLES: Record<string, string> = { name: 'Layla', gift: 'Rose', count: '3', diamonds: '100' };

/** A template with its placeholders replaced by believable sample values. */
export const samplify = (text: string) => text.replace(/\{(name|gift|count|diamonds)\}/g, (_m, key: string) => SAMPLES[key]);

/** The template in the display language, the other one when that is empty. */
export function templateIn(template: BilingualText | undefined, lang: ContentLanguage): string {
  if (!template) return '';
  return lang === 'ar' ? template.ar || template.en : template.en || template.ar;
}

const named = (label: string, names: readonly string[], separator: string, mark: Mark) =>
  names.length === 0 ? label : `${label}${separator}${names.slice(0, 3).map(mark).join(', ')}${names.length > 3 ? '…' : ''}`;

/** The trigger in a few words; `mark` wraps each name, keyword and emoji it lists. */
export function triggerSummary(t: Translate, trigger: Trigger, mark: Mark = asIs): string {
  const label = t(TRIGGER_TABLE[trigger.type].label);
  switch (trigger.type) {
    case 'gift_min':
      return `${label} ${trigger.minDiamonds}`;
    case 'like_milestone':
      return `${label}: ${trigger.every}`;
    case 'team_level':
      return `${label} ${trigger.min}`;
    case 'gift_named':
      return named(label, trigger.giftIds, ': ', mark);
    case 'comment_keyword':
      return named(label, trigger.keywords, ' ', mark);
    case 'user_join':
      return named(label, trigger.usernames, ': ', mark);
    case 'emoji':
      return trigger.emojis.length === 0 ? label : `${label}: ${trigger.emojis.slice(0, 5).map(mark).join(' ')}`;
    default:
      return label;
  }
}

const cut = (text: string) => (text.length > 48 ? `${text.slice(0, 47)}…` : text);

/** The rule's words, delay and cooldown, joined by middle dots; `mark` wraps the words. */
export function ruleMeta(t: Translate, rule: ActionRule, lang: ContentLanguage, mark: Mark = asIs): string {
  const parts: string[] = [];
  const template = samplify(templateIn(rule.effects.text?.template, lang));
  if (template !== '') parts.push(mark(cut(template)));
  if (rule.visualDelayMs > 0) parts.push(t('acWaitsFirst', { s: (rule.visualDelayMs / 1000).toFixed(1) }));
  if (rule.cooldownMs > 0) parts.push(t('acAtMostEvery', { s: Math.round(rule.cooldownMs / 1000) }));
  return parts.join(' · ');
}

function mediaName(t: Translate, id: string, media: readonly MediaItem[]): string {
  if (id === '') return t('acNone');
  return media.find((item) => item.id === id)?.name ?? t('acFileMissing');
}

export function effectSummary(t: Translate, rule: ActionRule, slot: EffectSlot, media: readonly MediaItem[], lang: ContentLanguage): string {
  const fx = rule.effects;
  switch (slot) {
    case 'text':
      return templateIn(fx.text?.template, lang);
    case 'tts':
      return templateIn(fx.tts?.template, lang);
    case 'sound':
    case 'video':
    case 'image':
      return mediaName(t, fx[slot]?.mediaId ?? '', media);
    case 'effect':
      return fx.effect ? t(FULL_FRAME_LABELS[fx.effect.kind]) : '';
    case 'keys':
      return fx.keys && fx.keys.combo.length > 0 ? fx.keys.combo.join(' + ') : t('acNone');
    case 'webhook':
      return fx.webhook?.url || t('acNone');
    case 'countdown':
      return `${fx.countdown?.seconds ?? 0}s`;
    case 'counter': {
      const by = fx.counter?.by ?? 0;
      return by > 0 ? `+${by}` : String(by);
    }
  }
}

/** The label of an effect slot. */
export const effectLabel = (t: Translate, slot: EffectSlot) => t(EFFECT_TABLE[slot].label);
