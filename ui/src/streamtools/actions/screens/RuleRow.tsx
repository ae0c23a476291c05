// One rule in the list: its switch, title, summary line, "fired" badge, edit and delete. The row
// itself takes the focus when the rule before it is deleted.
import { IsolatedText } from '../../../components/IsolatedText';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated, withoutBidiControls } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import { EFFECT_SLOTS, type ActionRule } from '../../config';
import { effectLabel, ruleMeta, triggerSummary, type ContentLanguage } from '../logic/summaries';
import { EFFECT_TABLE, TRIGGER_TABLE } from '../logic/tables';
import { Button, Chip, Switch } from './controls';

export interface RuleRowProps {
  rule: ActionRule;
  lang: ContentLanguage;
  fired: boolean;
  deleteArmed: boolean;
  onToggle(on: boolean): void;
  onEdit(): void;
  onDelete(): void;
}

export function RuleRow({ rule, lang, fired, deleteArmed, onToggle, onEdit, onDelete }: RuleRowProps) {
  const t = useTranslator();
  const title = withoutBidiControls(rule.name) || triggerSummary(t, rule.trigger, withoutBidiControls);
  const meta = ruleMeta(t, rule, lang, isolated);
  const slots = EFFECT_SLOTS.filter((slot) => rule.effects[slot]);
  return (
    <li data-rule-row={rule.id} tabIndex={-1} style={{ listStyle: 'none', padding: 12, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}`, display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 12 }}>
        <Switch label={t('acTurnRule', { rule: title })} checked={rule.enabled} onChange={onToggle} />
        <div style={{ flex: 1, minWidth: 0 }}>
          <div style={{ display: 'flex', alignItems: 'center', gap: 8, minWidth: 0 }}>
            {/* A long name breaks anywhere rather than run out of its row. */}
            <strong data-rule-title style={{ fontSize: 14, color: THEME.text, minWidth: 0, overflowWrap: 'anywhere', display: '-webkit-box', WebkitLineClamp: 2, WebkitBoxOrient: 'vertical', overflow: 'hidden' }}>
              {rule.name ? <bdi>{title}</bdi> : <IsolatedText text={triggerSummary(t, rule.trigger, isolated)} />}
            </strong>
            {fired && (
              <span data-fired style={{ padding: '1px 8px', borderRadius: 999, background: THEME.good, color: '#06130c', fontSize: 11, fontWeight: 800 }}>
                {t('acFired')}
              </span>
            )}
          </div>
          {meta && <div data-rule-meta style={{ fontSize: 12, color: THEME.dim, marginTop: 2, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }}><IsolatedText text={meta} /></div>}
        </div>
        <Button icon="edit" onClick={onEdit}>
          {t('acEdit')}
        </Button>
        <Button icon="delete" tone={deleteArmed ? 'bad' : 'plain'} onClick={onDelete}>
          {deleteArmed ? t('acDeleteAgain') : t('acDelete')}
        </Button>
      </div>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 6 }}>
        {slots.length === 0 ? (
          <span style={{ fontSize: 12, color: THEME.warn }}>{t('acDoesNothing')}</span>
        ) : (
          <>
            <Chip icon={TRIGGER_TABLE[rule.trigger.type].icon}>{t(TRIGGER_TABLE[rule.trigger.type].label)}</Chip>
            {slots.map((slot) => (
              <Chip key={slot} icon={EFFECT_TABLE[slot].icon}>
                {effectLabel(t, slot)}
              </Chip>
            ))}
          </>
        )}
      </div>
    </li>
  );
}
