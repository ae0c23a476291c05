// The editor's per-game choices: the tab and the open sections kept in local storage (a
// storage that refuses is ignored), the expanded rows in memory only.
import { useCallback, useEffect, useState } from 'react';
import { readStored, writeStored } from '../shared/storage';
import { livePanelOpenKey, livePanelTabKey } from '../shared/storageKeys';
import { isSectionOpen, parseOpenSections, parseTab, toggledSections, type LiveTab, type OpenSections } from './logic/editorPrefs';

export interface EditorPrefs {
  tab: LiveTab;
  setTab(tab: LiveTab): void;
  isOpen(section: string): boolean;
  toggleSection(section: string): void;
  isExpanded(row: string): boolean;
  toggleRow(row: string): void;
}

export function useEditorPrefs(gameId: string): EditorPrefs {
  const [tab, setTabState] = useState<LiveTab>(() => parseTab(readStored(livePanelTabKey(gameId))));
  const [sections, setSections] = useState<OpenSections>(() => parseOpenSections(readStored(livePanelOpenKey(gameId))));
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(() => new Set());

  useEffect(() => {
    setTabState(parseTab(readStored(livePanelTabKey(gameId))));
    setSections(parseOpenSections(readStored(livePanelOpenKey(gameId))));
    setExpanded(new Set());
  }, [gameId]);

  const setTab = useCallback(
    (next: LiveTab) => {
      setTabState(next);
      writeStored(livePanelTabKey(gameId), next);
    },
    [gameId],
  );

  const toggleSection = useCallback(
    (section: string) => {
      setSections((now) => {
        const next = toggledSections(now, section);
        writeStored(livePanelOpenKey(gameId), JSON.stringify(next));
        return next;
      });
    },
    [gameId],
  );

  const toggleRow = useCallback((row: string) => {
    setExpanded((now) => {
      const next = new Set(now);
      if (!next.delete(row)) next.add(row);
      return next;
    });
  }, []);

  return {
    tab,
    setTab,
    isOpen: (section) => isSectionOpen(sections, section),
    toggleSection,
    isExpanded: (row) => expanded.has(row),
    toggleRow,
  };
}
