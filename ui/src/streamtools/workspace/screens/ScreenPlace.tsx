// The place of the shown tool screen: each screen of the stream tools in its own later chunk.
import type { ComponentType } from 'react';
import { ActionsScreen } from '../../actions/screens/ActionsScreen';
import { MediaScreen } from '../../media';
import { PresetsScreen } from '../../presets/screens/PresetsScreen';
import { rehearsalScreen } from '../../rehearsal';
import { diagnosticsScreen, recapScreen } from '../../reports';
import { ScenesScreen, WidgetsScreen } from '../../scenes';
import { ConnectionScreen, SetupScreen } from '../../setup';
import { ModerationScreen, VoiceScreen } from '../../voice';
import type { ToolScreenId } from '../logic/toolScreens';
import type { ToolScreenProps } from '../../screenKit/toolScreenProps';

const SCREENS: Partial<Record<ToolScreenId, ComponentType<ToolScreenProps>>> = {
  setup: SetupScreen,
  presets: PresetsScreen,
  connection: ConnectionScreen,
  actions: ActionsScreen,
  widgets: WidgetsScreen,
  scenes: ScenesScreen,
  media: MediaScreen,
  tts: VoiceScreen,
  moderation: ModerationScreen,
  rehearsal: rehearsalScreen.Screen,
  recap: recapScreen.Screen,
  diagnostics: diagnosticsScreen.Screen,
};

export function ScreenPlace({ screen, ...props }: ToolScreenProps & { screen: ToolScreenId }) {
  const Screen = SCREENS[screen];
  return (
    <div data-tool-screen={screen} style={{ minHeight: '100%' }}>
      {Screen && <Screen {...props} />}
    </div>
  );
}
