// The nine widget kinds as the screens show them: label, icon and the colour of their box on
// the canvas, and the kinds each mode offers for a new widget.
import type { TextKey, Translate } from '../../../i18n/translator';
import type { Widget, WidgetKind } from '../../config';

export interface WidgetKindEntry {
  label: TextKey;
  /** Shown when the dictionary has no text for the label. */
  fallback: string;
  icon: string;
  colour: string;
}

export const WIDGET_KIND_TABLE: Record<WidgetKind, WidgetKindEntry> = {
  alerts: { label: 'scKindAlerts', fallback: 'Alerts', icon: 'notifications_active', colour: '#7C8CF0' },
  goal: { label: 'scKindGoal', fallback: 'Goal', icon: 'flag', colour: '#4FA8D8' },
  leaderboard: { label: 'scKindLeaderboard', fallback: 'Leaderboard', icon: 'leaderboard', colour: '#9B8AE0' },
  stage: { label: 'scKindStage', fallback: 'Action stage', icon: 'movie', colour: '#6E9AC8' },
  social: { label: 'scKindSocial', fallback: 'Social', icon: 'share', colour: '#B07DD0' },
  chat: { label: 'scKindChat', fallback: 'Chat', icon: 'chat', colour: '#5FB0C0' },
  countdown: { label: 'scKindCountdown', fallback: 'Countdown', icon: 'timer', colour: '#8878D8' },
  counter: { label: 'scKindCounter', fallback: 'Counter', icon: 'pin', colour: '#6FA0B8' },
  giftGuide: { label: 'scKindGiftGuide', fallback: 'Gift guide', icon: 'card_giftcard', colour: '#A088C8' },
};

/** The kinds "Add a widget" offers in basic mode; advanced mode offers all nine. */
export const BASIC_WIDGET_KINDS: readonly WidgetKind[] = ['alerts', 'goal', 'leaderboard', 'stage'];

/** The kind's label, or its fallback when the dictionary has none (an unknown key shows as itself). */
export function kindLabel(t: Translate, kind: WidgetKind): string {
  const entry = WIDGET_KIND_TABLE[kind];
  const text = t(entry.label);
  return text && text !== entry.label ? text : entry.fallback;
}

/** A widget is shown by its name, else by its kind's label. */
export const widgetTitle = (t: Translate, widget: Pick<Widget, 'name' | 'kind'>) => widget.name || kindLabel(t, widget.kind);
