// The place of the shown tool screen. Each screen fills its entry below when it lands; a
// screen without an entry is an empty place.
import type { ComponentType } from 'react';
import { ActionsScreen } from '../../actions/screens/ActionsScreen';
import { PresetsScreen } from '../../presets/screens/PresetsScreen';
import { rehearsalScreen } from '../../rehearsal';
import { diagnosticsScreen, recapScreen } from '../../reports';
import { ConnectionScreen, SetupScreen } from '../../setup';
import type { ToolScreenId } from '../logic/toolScreens';
import type { ToolScreenProps } from '../../screenKit/toolScreenProps';

const SCREENS: Partial<Record<ToolScreenId, ComponentType<ToolScreenProps>>> = {
  setup: SetupScreen,
  presets: PresetsScreen,
  connection: ConnectionScreen,
  actions: ActionsScreen,
  rehearsal: rehearsalScreen.Screen,
  recap: recapScreen.Screen,
  diagnostics: diagnosticsScreen.Screen,
  // tts, widgets, scenes, media, rehearsal, recap, moderation,
  // diagnostics: their places, filled by their screens.
};

export function ScreenPlace({ screen, ...props }: ToolScreenProps & { screen: ToolScreenId }) {
  const Screen = SCREENS[screen];
  return (
    <div data-tool-screen={screen} style={{ minHeight: '100%' }}>
      {Screen && <Screen {...props} />}
    </div>
  );
}
