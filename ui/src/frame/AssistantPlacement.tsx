// Where the frame puts the creator assistant: over every page while the creator
// connection is up and holds a key; its chunk is fetched only then.
import { creatorAssistant, useCreatorConnection, useCreatorLanguage } from '../creator';
import { useFrameActions } from './useFrame';

const Assistant = creatorAssistant.Screen;

export function AssistantPlacement() {
  const { status } = useCreatorConnection();
  const language = useCreatorLanguage();
  const { setCreatorTab, navigate } = useFrameActions();
  if (!status.connected || !status.has_key) return null;
  const goToTab = (tab: string) => {
    setCreatorTab(tab);
    navigate('creator');
  };
  return <Assistant language={language} goToTab={goToTab} />;
}
