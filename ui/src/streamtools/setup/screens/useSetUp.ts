// "Set up my stream": applies the chosen wants to the configuration and the pinned screens,
// asking for a second press first when changed rules would go, and keeps the message it said.
import { useDirection } from '@radix-ui/react-direction';
import { useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { writeStored } from '../../../shared/storage';
import { bilingualDisplay } from '../../config';
import { useToolScreen } from '../../screenKit/useToolScreen';
import { TOOL_SCREENS, type ToolScreenId } from '../../workspace/logic/toolScreens';
import { applySetup, asksBeforeRemoving, removalWarningParts, setupMessageParts, setupRemovals } from '../logic/applySetup';
import type { WantId } from '../logic/setupWants';
import { useSecondPress } from './useSecondPress';

/** How long a first press of "Set up my stream" that would take out changed rules waits for the second. */
export const SET_UP_ARMED_MS = 6_000;

export function useSetUp(wants: Set<WantId>) {
  const { config, editConfig, reloadPins, flash } = useToolScreen('config', 'editConfig', 'reloadPins', 'flash');
  const t = useTranslator();
  const [message, setMessage] = useState<string | null>(null);
  const dir = useDirection() === 'rtl' ? 'rtl' : 'ltr';
  const confirm = useSecondPress(SET_UP_ARMED_MS);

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
  return { warning, warned, message, setUp };
}

export type SetUpPress = ReturnType<typeof useSetUp>;
