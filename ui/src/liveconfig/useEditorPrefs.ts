// The editor's per-game choices as its sections use them, read from the LIVE editor's part
// of the window store: the tab, the open sections and the expanded rows.
import { useMemo } from 'react';
import { usePick } from '../shared/usePick';
import { useLiveEditorPart } from './liveEditorPart';
import { isSectionOpen, type LiveTab } from './logic/editorPrefs';

export interface EditorPrefs {
  tab: LiveTab;
  setTab(tab: LiveTab): void;
  isOpen(section: string): boolean;
  toggleSection(section: string): void;
  isExpanded(row: string): boolean;
  toggleRow(row: string): void;
}

export function useEditorPrefs(): EditorPrefs {
  const { tab, sections, expanded } = usePick('liveEditor', 'tab', 'sections', 'expanded');
  const { actions } = useLiveEditorPart();
  return useMemo(
    () => ({
      tab,
      setTab: actions.setTab,
      isOpen: (section: string) => isSectionOpen(sections, section),
      toggleSection: actions.toggleSection,
      isExpanded: (row: string) => expanded.includes(row),
      toggleRow: actions.toggleRow,
    }),
    [tab, sections, expanded, actions],
  );
}
