// Where the frame puts the creator assistant: over every page while the creator
// connection is up and holds a key; its chunk is fetched only then.
import { creatorAssistant } from '../creator';
import { usePart } from '../shared/usePick';
import { useFrameActions } from './useFrame';

const Assistant = creatorAssistant.Screen;

export function AssistantPlacement() {
  const keyHeld = usePart('creator', (s) => s.status.connected && s.status.has_key);
  const language = usePart('creator', (s) => s.language);
  const { setCreatorTab, navigate } = useFrameActions();
  if (!keyHeld) return null;
  const goToTab = (tab: string) => {
    setCreatorTab(tab);
    navigate('creator');
  };
  return <Assistant language={language} goToTab={goToTab} />;
}
