// The rules list: new rule, the reminder to rehearse, filter chips, the count and the rows.
import { useEffect, useState } from 'react';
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
    changeRules(rules.filter((rule) => rule.id !== id));
    if (editingRuleId === id) openRule(null);
  };
  return (
    <section data-rule-list aria-label={t('acRules')} style={{ display: 'flex', flexDirection: 'column', gap: 12 }}>
      {rules.length > 0 && <RehearsalReminder onRehearse={() => openScreen('rehearsal')} />}
      {rules.length > 0 && (
        <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
          <Button icon="add" tone="accent" onClick={addRule}>
            {t('acNewRule')}
          </Button>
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
            <Button icon="add" tone="accent" onClick={addRule}>
              {t('acNewRule')}
            </Button>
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
