// The setup guide: the path, the wants applied in one go, the overlay put into the streaming
// software and a test gift seen arriving.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { STREAMER_PATHS } from '../../presets';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { currentStep, overlayAttached, testArrived } from '../logic/setupSteps';
import { ChoiceCard } from './ChoiceCard';
import { choiceGrid } from './choiceGrid';
import { OverlayStep, TestStep } from './LastSteps';
import { StepCard } from './StepCard';
import { useRedrawWhenStale } from './useRedrawWhenStale';
import { useSetupChoices } from './useSetupChoices';
import { useSetUp } from './useSetUp';
import { WantsStep } from './WantsStep';

export function SetupScreen() {
  const { config, clients, sceneUrl, newestFeedAt, testGift, flash } = useToolScreen('config', 'clients', 'sceneUrl', 'newestFeedAt', 'testGift', 'flash');
  const t = useTranslator();
  const choices = useSetupChoices(config);
  const press = useSetUp(choices.wants);
  const now = useRedrawWhenStale(newestFeedAt);
  const { path, choose } = choices;

  const tested = testArrived(newestFeedAt, Math.max(now, Date.now()));
  const done = [path !== null, press.message !== null, overlayAttached(clients), tested];
  const current = currentStep(done);
  const step = (n: number) => ({ n, done: done[n - 1], current: current === n });

  return (
    <div data-screen-setup style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <StepCard {...step(1)} title={t('suStep1')} text={t('suStep1Text')}>
        <div style={choiceGrid}>
          {STREAMER_PATHS.map((p) => (
            <ChoiceCard key={p.id} icon={p.icon} title={t(p.title)} text={t(p.text)} on={path?.id === p.id} onPress={() => choose(p)} />
          ))}
        </div>
      </StepCard>
      {path && (
        <>
          <WantsStep {...step(2)} choices={choices} press={press} />
          <OverlayStep {...step(3)} sceneUrl={sceneUrl} clients={clients} flash={flash} />
          <TestStep {...step(4)} tested={tested} testGift={testGift} />
        </>
      )}
    </div>
  );
}
