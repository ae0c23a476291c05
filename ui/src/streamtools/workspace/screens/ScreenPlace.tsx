// The place of the shown tool screen: each screen of the stream tools in its own later chunk.
import { useLayoutEffect, useRef, type ComponentType } from 'react';
import { scrollToTop } from '../../../shared/scrollToTop';
import { usePart } from '../../../shared/usePick';
import { ActionsScreen } from '../../actions/screens/ActionsScreen';
import { MediaScreen } from '../../media';
import { PresetsScreen } from '../../presets/screens/PresetsScreen';
import { rehearsalScreen } from '../../rehearsal';
import { diagnosticsScreen, recapScreen } from '../../reports';
import { ScenesScreen, WidgetsScreen } from '../../scenes';
import { ConnectionScreen, SetupScreen } from '../../setup';
import { ModerationScreen, VoiceScreen } from '../../voice';
import type { ToolScreenId } from '../logic/toolScreens';
import { ScreenBoundary } from './ScreenBoundary';

const SCREENS: Partial<Record<ToolScreenId, ComponentType>> = {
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

/**
 * The screen `screen`; it reads what it shows from the tools part itself. A screen that fails
 * to render fails alone, and opening another screen starts it afresh.
 */
export function ScreenPlace({ screen }: { screen: ToolScreenId }) {
  const Screen = SCREENS[screen];
  const place = useRef<HTMLDivElement>(null);
  // Each screen, and the rule editor when a rule opens, starts at its top; closing the
  // editor leaves the list where the scroll puts it.
  const editingRuleId = usePart('tools', (p) => p.editingRuleId);
  const shown = useRef<ToolScreenId | null>(null);
  useLayoutEffect(() => {
    const opened = shown.current !== screen;
    shown.current = screen;
    if (opened || editingRuleId !== null) scrollToTop(place.current);
  }, [screen, editingRuleId]);
  return (
    <div ref={place} data-tool-screen={screen} style={{ minHeight: '100%' }}>
      <ScreenBoundary key={screen}>{Screen && <Screen />}</ScreenBoundary>
    </div>
  );
}
