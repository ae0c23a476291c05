// The rules list: new rule, the reminder to rehearse, filter chips, the count and the rows.
import { useEffect, useRef, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import type { TextKey } from '../../../i18n/translator';
import { THEME } from '../../../theme/theme';
import type { ActionRule } from '../../config';
import { firedRecently, newRule, RULE_FILTERS, rulesInFilter, showsFilterChips, type RuleFilter } from '../logic/ruleParts';
import type { ContentLanguage } from '../logic/summaries';
import { Button, useArmed } from './controls';
import { RehearsalReminder } from './RehearsalReminder';
import { RuleRow } from './RuleRow';

const FILTER_LABELS: Record<RuleFilter, TextKey> = { all: 'acFilterAll', gifts: 'acFilterGifts', likes: 'acFilterLikes', chat: 'acFilterChat', other: 'acFilterOther' };

export interface RuleListProps {
  rules: readonly ActionRule[];
  lang: ContentLanguage;
  firedRuleId: string | null;
  firedAt: number;
  editingRuleId: string | null;
  changeRules(rules: ActionRule[]): void;
  openRule(id: string | null): void;
  openScreen(id: 'rehearsal' | 'presets'): void;
}

/** Draws again when a shown "fired" badge runs out. */
function useFiredRedraw(firedAt: number): void {
  const [, redraw] = useState(0);
  useEffect(() => {
    const left = firedAt + 1400 - Date.now();
    if (left <= 0) return;
    const timer = setTimeout(() => redraw((n) => n + 1), left + 1);
    return () => clearTimeout(timer);
  }, [firedAt]);
}

export function RuleList({ rules, lang, firedRuleId, firedAt, editingRuleId, changeRules, openRule, openScreen }: RuleListProps) {
  const t = useTranslator();
  const [filter, setFilter] = useState<RuleFilter>('all');
  const [armed, press] = useArmed();
  const list = useRef<HTMLElement>(null);
  // Where the focus goes once a deleted rule's row is gone: the next row, else "New rule".
  const [focusNext, setFocusNext] = useState<{ deleted: string; ruleId: string | null } | null>(null);
  useEffect(() => {
    if (!focusNext || !list.current || rules.some((rule) => rule.id === focusNext.deleted)) return;
    const row = focusNext.ruleId === null ? null : list.current.querySelector<HTMLElement>(`[data-rule-row="${CSS.escape(focusNext.ruleId)}"]`);
    (row ?? list.current.querySelector<HTMLElement>('[data-new-rule] button'))?.focus();
    setFocusNext(null);
  }, [focusNext, rules]);
  useFiredRedraw(firedAt);
  const now = Date.now();
  const chips = showsFilterChips(rules);
  const shown = rulesInFilter(rules, chips ? filter : 'all');
  const addRule = () => {
    const rule = newRule(rules);
    changeRules([...rules, rule]);
    openRule(rule.id);
  };
  const replace = (next: ActionRule) => changeRules(rules.map((rule) => (rule.id === next.id ? next : rule)));
  const remove = (id: string) => {
    const at = shown.findIndex((rule) => rule.id === id);
    setFocusNext({ deleted: id, ruleId: shown[at + 1]?.id ?? null });
    changeRules(rules.filter((rule) => rule.id !== id));
    if (editingRuleId === id) openRule(null);
  };
  return (
    <section ref={list} data-rule-list aria-label={t('acRules')} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      {rules.length > 0 && <RehearsalReminder onRehearse={() => openScreen('rehearsal')} />}
      {rules.length > 0 && (
        <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
          <span data-new-rule style={{ display: 'contents' }}>
            <Button icon="add" tone="accent" onClick={addRule}>
              {t('acNewRule')}
            </Button>
          </span>
          {chips && (
            <div role="group" aria-label={t('acFilters')} style={{ display: 'flex', gap: 6 }}>
              {RULE_FILTERS.map((f) => (
                <button key={f} type="button" aria-pressed={filter === f} onClick={() => setFilter(f)}
                  style={{ height: 28, padding: '0 12px', borderRadius: 999, border: `1px solid ${filter === f ? THEME.accent : THEME.lineStrong}`, background: filter === f ? THEME.raised : 'transparent', color: THEME.text, fontSize: 12, cursor: 'pointer' }}>
                  {t(FILTER_LABELS[f])}
                </button>
              ))}
            </div>
          )}
          <span data-live-count style={{ marginInlineStart: 'auto', fontSize: 12, color: THEME.dim }}>
            {t('acLiveOf', { live: shown.filter((rule) => rule.enabled).length, total: rules.length })}
          </span>
        </div>
      )}
      {shown.length === 0 ? (
        <div style={{ padding: 24, borderRadius: 12, border: `1px dashed ${THEME.lineStrong}`, display: 'flex', flexDirection: 'column', gap: 10, alignItems: 'flex-start' }}>
          <h2 style={{ margin: 0, fontSize: 18, color: THEME.text }}>{t('acRules')}</h2>
          <p style={{ margin: 0, fontSize: 13, color: THEME.dim }}>{t('acNoRules')}</p>
          <div style={{ display: 'flex', gap: 8 }}>
            <span data-new-rule style={{ display: 'contents' }}>
              <Button icon="add" tone="accent" onClick={addRule}>
                {t('acNewRule')}
              </Button>
            </span>
            <Button icon="auto_awesome" onClick={() => openScreen('presets')}>
              {t('acFromPreset')}
            </Button>
          </div>
        </div>
      ) : (
        <ul style={{ margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 8 }}>
          {shown.map((rule) => (
            <RuleRow key={rule.id} rule={rule} lang={lang} fired={firedRecently(rule.id, firedRuleId, firedAt, now)} deleteArmed={armed === rule.id}
              onToggle={(enabled) => replace({ ...rule, enabled })} onEdit={() => openRule(rule.id)} onDelete={() => press(rule.id, () => remove(rule.id))} />
          ))}
        </ul>
      )}
    </section>
  );
}
