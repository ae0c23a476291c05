// "WHEN": the trigger type and the one field of that type.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { TRIGGER_TYPES, type Scene, type Trigger, type TriggerType } from '../../config';
import { TRIGGER_TABLE } from '../logic/tables';
import { Choice, ListField, NumberField } from './controls';
import { WidgetPicker } from './WidgetPicker';

export function TriggerFields({ trigger, scenes, onType, onChange }: { trigger: Trigger; scenes: readonly Scene[]; onType(type: TriggerType): void; onChange(trigger: Trigger): void }) {
  const t = useTranslator();
  const typeChoice = (
    <Choice label={t('acTriggerType')} value={trigger.type} options={TRIGGER_TYPES.map((type) => ({ value: type, label: t(TRIGGER_TABLE[type].label) }))} onChange={onType} />
  );
  const field = (() => {
    switch (trigger.type) {
      case 'gift_min':
        return <NumberField label={t('acDiamonds')} value={trigger.minDiamonds} min={1} max={1_000_000} onChange={(minDiamonds) => onChange({ ...trigger, minDiamonds })} />;
      case 'gift_named':
        return <ListField label={t('acTrigGiftNamed')} hint={t('acGiftsHint')} placeholder={t('acGiftsPlaceholder')} value={trigger.giftIds} onChange={(giftIds) => onChange({ ...trigger, giftIds })} />;
      case 'like_milestone':
        return <NumberField label={t('acLikes')} value={trigger.every} min={1} max={10_000_000} onChange={(every) => onChange({ ...trigger, every })} />;
      case 'comment_keyword':
        return <ListField label={t('acTrigKeyword')} placeholder={t('acKeywordsPlaceholder')} value={trigger.keywords} onChange={(keywords) => onChange({ ...trigger, keywords, caseSensitive: false })} />;
      case 'user_join':
        return <ListField label={t('acTrigUserJoin')} placeholder={t('acUsersPlaceholder')} value={trigger.usernames} onChange={(usernames) => onChange({ ...trigger, usernames })} />;
      case 'emoji':
        return <ListField label={t('acTrigEmoji')} placeholder="🔥, 🎉" value={trigger.emojis} onChange={(emojis) => onChange({ ...trigger, emojis })} />;
      case 'team_level':
        return <NumberField label={t('acTrigTeam')} hint={t('acTeamHint')} value={trigger.min} min={1} max={50} onChange={(min) => onChange({ ...trigger, min })} />;
      case 'goal_complete':
        return <WidgetPicker label={t('acGoal')} kind="goal" value={trigger.goalId} scenes={scenes} missingText="acGoalMissing" onChange={(goalId) => onChange({ ...trigger, goalId })} />;
      default:
        return null;
    }
  })();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      {typeChoice}
      {field}
    </div>
  );
}
