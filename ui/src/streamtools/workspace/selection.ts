// The workspace's selection in the tools part: the mode and the shown screen (both kept in
// local storage), the pins, the open rule and the selected widget.
import { readStored, writeStored } from '../../shared/storage';
import { STORAGE_KEYS } from '../../shared/storageKeys';
import type { PartStore } from '../../shared/windowParts';
import type { ToolsActions } from '../screenKit/toolsActions';
import { initialToolsPart, type ToolsPart } from '../screenKit/toolsPart';
import { FALLBACK_SCREEN, initialScreen, isAvailable, modeOf, readPins, selectionOf, type ToolScreenId, type ToolsMode } from './logic/toolScreens';

/** The part as a newly opened workspace starts it: nothing loaded, the stored selection. */
export function openingToolsPart(): ToolsPart {
  const pins = readPins(readStored(STORAGE_KEYS.streamToolsBasic));
  const mode = modeOf(readStored(STORAGE_KEYS.streamToolsMode));
  return { ...initialToolsPart(), pins, mode, screen: initialScreen(readStored(STORAGE_KEYS.streamToolsScreen), mode, pins) };
}

export type SelectionActions = Pick<ToolsActions, 'setMode' | 'selectScreen' | 'setEditingRuleId' | 'setSelectedWidgetId' | 'reloadPins'>;

/** `advancedOn` is told when choosing a screen turned advanced mode on. */
export function createSelectionActions(part: PartStore<ToolsPart>, advancedOn: () => void): SelectionActions {
  const change = (next: Partial<ToolsPart>) => part.update((p) => ({ ...p, ...next }));
  const storeMode = (mode: ToolsMode) => {
    change({ mode });
    writeStored(STORAGE_KEYS.streamToolsMode, mode);
  };
  const show = (screen: ToolScreenId) => {
    change({ screen, editingRuleId: null });
    writeStored(STORAGE_KEYS.streamToolsScreen, screen);
  };
  return {
    setMode(mode) {
      storeMode(mode);
      const { screen, pins } = part.get();
      if (!isAvailable(screen, mode, pins)) show(FALLBACK_SCREEN);
    },
    selectScreen(id) {
      const { mode, pins } = part.get();
      const selection = selectionOf(id, mode, pins);
      if (selection.switched) {
        storeMode(selection.mode);
        advancedOn();
      }
      show(id);
    },
    setEditingRuleId: (editingRuleId) => change({ editingRuleId }),
    setSelectedWidgetId: (selectedWidgetId) => change({ selectedWidgetId }),
    reloadPins: () => change({ pins: readPins(readStored(STORAGE_KEYS.streamToolsBasic)) }),
  };
}
