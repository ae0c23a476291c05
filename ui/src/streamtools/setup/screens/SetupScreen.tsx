// The setup guide: the path, the wants applied in one go, the overlay put into the streaming
// software and a test gift seen arriving.
import { useDirection } from '@radix-ui/react-direction';
import { useState } from 'react';
import { PrimaryButton } from '../../../components/PrimaryButton';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { readStored, writeStored } from '../../../shared/storage';
import { THEME } from '../../../theme/theme';
import { bilingualDisplay } from '../../config';
import { pathOf, STREAMER_PATHS, type StreamerPath } from '../../presets';
import { useToolScreen } from '../../screenKit/useToolScreen';
import '../../screenKit/screenTexts';
import { readPins, TOOL_SCREENS, type ToolScreenId } from '../../workspace/logic/toolScreens';
import { applySetup, asksBeforeRemoving, removalWarningParts, setupMessageParts, setupRemovals } from '../logic/applySetup';
import { currentStep, overlayAttached, testArrived } from '../logic/setupSteps';
import { initialWants, PATH_WANTS, SETUP_WANTS, type WantId } from '../logic/setupWants';
import { ChoiceCard } from './ChoiceCard';
import { PlainButton, textStyle } from './ScreenBits';
import { OverlayStep, TestStep } from './LastSteps';
import { StepCard } from './StepCard';
import { useRedrawWhenStale } from './useRedrawWhenStale';
import { useSecondPress } from './useSecondPress';
/** How long a first press of "Set up my stream" that would take out changed rules waits for the second. */
export const SET_UP_ARMED_MS = 6_000;

const grid = { display: 'grid', gridTemplateColumns: 'repeat(2, minmax(0, 1fr))', gap: 10 } as const;

export function SetupScreen() {
  const { config, editConfig, clients, sceneUrl, newestFeedAt, testGift, reloadPins, flash } = useToolScreen('config', 'editConfig', 'clients', 'sceneUrl', 'newestFeedAt', 'testGift', 'reloadPins', 'flash');
  const t = useTranslator();
  const [path, setPath] = useState<StreamerPath | null>(() => pathOf(readStored(STORAGE_KEYS.streamToolsRole)));
  const [wants, setWants] = useState<Set<WantId>>(() => initialWants(config, readPins(readStored(STORAGE_KEYS.streamToolsBasic))));
  const [showRest, setShowRest] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const dir = useDirection() === 'rtl' ? 'rtl' : 'ltr';
  const confirm = useSecondPress(SET_UP_ARMED_MS);
  const now = useRedrawWhenStale(newestFeedAt);

  const choose = (next: StreamerPath) => {
    // The path already chosen: the wants as switched stay.
    if (path?.id === next.id) return;
    writeStored(STORAGE_KEYS.streamToolsRole, next.id);
    setPath(next);
    setShowRest(false);
    setWants(new Set(PATH_WANTS[next.id]));
  };
  const toggle = (id: WantId) =>
    setWants((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const titles = (screens: ToolScreenId[]) =>
    screens.map((id) => t(TOOL_SCREENS.find((screen) => screen.id === id)!.label)).join(', ');
  const removals = setupRemovals(config, wants);
  const warning = removalWarningParts(removals, (removal) => bilingualDisplay(removal.pack.name, dir)).map(({ key, vars }) => t(key, vars)).join(' ');
  const warned = asksBeforeRemoving(removals) && confirm.armed === warning;
  const setUp = () => {
    // Rules the streamer changed go only on a second press that saw them named.
    if (asksBeforeRemoving(removals) && !confirm.press(warning)) return;
    confirm.disarm();
    const result = applySetup(config, wants);
    writeStored(STORAGE_KEYS.streamToolsBasic, JSON.stringify(result.kept));
    reloadPins();
    editConfig(result.config);
    const text = setupMessageParts(result, titles).map(({ key, vars }) => t(key, vars)).join(' ');
    setMessage(text);
    flash(text);
  };

  const tested = testArrived(newestFeedAt, Math.max(now, Date.now()));
  const done = [path !== null, message !== null, overlayAttached(clients), tested];
  const current = currentStep(done);
  const step = (n: number) => ({ n, done: done[n - 1], current: current === n });
  const shownWants = SETUP_WANTS.filter((want) => showRest || (path !== null && PATH_WANTS[path.id].includes(want.id)));

  return (
    <div data-screen-setup style={{ display: 'flex', flexDirection: 'column', gap: 14 }}>
      <StepCard {...step(1)} title={t('suStep1')} text={t('suStep1Text')}>
        <div style={grid}>
          {STREAMER_PATHS.map((p) => (
            <ChoiceCard key={p.id} icon={p.icon} title={t(p.title)} text={t(p.text)} on={path?.id === p.id} onPress={() => choose(p)} />
          ))}
        </div>
      </StepCard>
      {path && (
        <>
          <StepCard {...step(2)} title={t('suStep2')} text={t('suStep2Text')}>
            <div style={grid}>
              {shownWants.map((want) => (
                <ChoiceCard key={want.id} icon={want.icon} title={t(want.title)} text={t(want.text)} on={wants.has(want.id)} onPress={() => toggle(want.id)} />
              ))}
            </div>
            <div style={{ display: 'flex', gap: 10, alignItems: 'center' }}>
              <PlainButton label={showRest ? t('suHideRest') : t('suShowRest')} icon={showRest ? 'expand_less' : 'expand_more'}
                onClick={() => setShowRest((shown) => !shown)} expanded={showRest} />
              <PrimaryButton label={t('suSetUp')} action={setUp} full={false} />
            </div>
            {warned && <p data-setup-confirm role="alert" style={{ ...textStyle, color: THEME.warn }}>{warning}</p>}
            {message && <p data-setup-message role="status" style={{ ...textStyle, color: THEME.text }}>{message}</p>}
          </StepCard>
          <OverlayStep {...step(3)} sceneUrl={sceneUrl} clients={clients} flash={flash} />
          <TestStep {...step(4)} tested={tested} testGift={testGift} />
        </>
      )}
    </div>
  );
}
