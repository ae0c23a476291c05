// The actions screen: the rule list (with the public feed in advanced mode) or the open rule's editor.
import { useDirection } from '@radix-ui/react-direction';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import type { ActionRule } from '../../config';
import { PublicFeed } from './PublicFeed';
import { RuleEditor } from './RuleEditor';
import { RuleList } from './RuleList';

export function ActionsScreen() {
  const props = useToolScreen('config', 'editConfig', 'mode', 'editingRuleId', 'setEditingRuleId', 'selectScreen', 'flash', 'firedRuleId', 'firedAt', 'sceneUrl');
  const { config, editConfig, mode, editingRuleId, setEditingRuleId, selectScreen } = props;
  const lang = useDirection() === 'rtl' ? 'ar' : 'en';
  const changeRules = (actions: ActionRule[]) => editConfig({ ...config, actions });
  const open = config.actions.find((rule) => rule.id === editingRuleId);
  if (open) {
    return (
      <RuleEditor key={open.id} rule={open} media={config.media} scenes={config.scenes} lang={lang} advanced={mode === 'advanced'}
        onChange={(next) => changeRules(config.actions.map((rule) => (rule.id === next.id ? next : rule)))}
        close={() => setEditingRuleId(null)} openMedia={() => selectScreen('media')} openWidgets={() => selectScreen('widgets')} flash={props.flash} />
    );
  }
  return (
    <div data-screen-actions style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
      <RuleList rules={config.actions} lang={lang} firedRuleId={props.firedRuleId} firedAt={props.firedAt} editingRuleId={editingRuleId}
        changeRules={changeRules} openRule={setEditingRuleId} openScreen={selectScreen} />
      {mode === 'advanced' && <PublicFeed value={config.publicApi} sceneUrl={props.sceneUrl} onChange={(publicApi) => editConfig({ ...config, publicApi })} />}
    </div>
  );
}
