// The setup guide's second step: the wants to switch, the rest on demand, "Set up my stream"
// with its warning and what it did.
import { PrimaryButton } from '../../../components/PrimaryButton';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';
import { ChoiceCard } from './ChoiceCard';
import { PlainButton, textStyle } from './ScreenBits';
import { StepCard } from './StepCard';
import { choiceGrid } from './choiceGrid';
import type { SetupChoices } from './useSetupChoices';
import type { SetUpPress } from './useSetUp';

type Props = { n: number; done: boolean; current: boolean; choices: SetupChoices; press: SetUpPress };

export function WantsStep({ n, done, current, choices, press }: Props) {
  const t = useTranslator();
  const { wants, showRest, shownWants, toggle, toggleRest } = choices;
  return (
    <StepCard n={n} done={done} current={current} title={t('suStep2')} text={t('suStep2Text')}>
      <div style={choiceGrid}>
        {shownWants.map((want) => (
          <ChoiceCard key={want.id} icon={want.icon} title={t(want.title)} text={t(want.text)} on={wants.has(want.id)} onPress={() => toggle(want.id)} />
        ))}
      </div>
      <div style={{ display: 'flex', gap: 10, alignItems: 'center' }}>
        <PlainButton label={showRest ? t('suHideRest') : t('suShowRest')} icon={showRest ? 'expand_less' : 'expand_more'}
          onClick={toggleRest} expanded={showRest} />
        <PrimaryButton label={t('suSetUp')} action={press.setUp} full={false} />
      </div>
      {press.warned && <p data-setup-confirm role="alert" style={{ ...textStyle, color: THEME.warn }}>{press.warning}</p>}
      {press.message && <p data-setup-message role="status" style={{ ...textStyle, color: THEME.text }}>{press.message}</p>}
    </StepCard>
  );
}
