// The LIVE editor's part of the window store: the game whose editor is open, its tab, open
// sections and expanded rows, how its last read went and which gift picker is open. The
// configuration itself is the game's saved record (liveConfigRecord.ts); this part holds
// what the editor shows around it. The tab and the open sections are kept per game in
// local storage (a storage that refuses is ignored), the expanded rows in memory only.
import { useMemo } from 'react';
import { readStored, writeStored } from '../shared/storage';
import { livePanelOpenKey, livePanelTabKey } from '../shared/storageKeys';
import { usePartStore } from '../shared/windowContext';
import type { PartStore } from '../shared/windowParts';
import { parseOpenSections, parseTab, toggledSections, type LiveTab, type OpenSections } from './logic/editorPrefs';

/** Which gift picker is open: adding to the table, or choosing a rescue gift. */
export type GiftPicking = 'add' | 'death' | 'reset' | null;

export interface LiveEditorPart {
  /** The game whose editor is shown, or none. */
  gameId: string | null;
  tab: LiveTab;
  sections: OpenSections;
  expanded: readonly string[];
  /** The last read of the file failed: the read's sentence. Cleared by a read that lands. */
  failure: string | null;
  /** The default file could not be written over an unreadable one. */
  resetFailed: boolean;
  picking: GiftPicking;
}

declare module '../shared/windowParts' {
  interface WindowParts {
    liveEditor: LiveEditorPart;
  }
}

export const initialLiveEditorPart = (): LiveEditorPart => ({
  gameId: null,
  tab: 'room',
  sections: {},
  expanded: [],
  failure: null,
  resetFailed: false,
  picking: null,
});

export interface LiveEditorActions {
  /** Shows the editor of a game: its stored tab and sections, nothing expanded, no failure. */
  open(gameId: string): void;
  setTab(tab: LiveTab): void;
  toggleSection(section: string): void;
  toggleRow(row: string): void;
  readFailed(reason: string): void;
  readLanded(): void;
  setResetFailed(failed: boolean): void;
  setPicking(picking: GiftPicking): void;
}

export function createLiveEditorActions(part: PartStore<LiveEditorPart>): LiveEditorActions {
  const change = (next: (s: LiveEditorPart) => Partial<LiveEditorPart> | null) =>
    part.update((s) => {
      const members = next(s);
      return members === null ? s : { ...s, ...members };
    });
  return {
    open: (gameId) =>
      part.update(() => ({
        ...initialLiveEditorPart(),
        gameId,
        tab: parseTab(readStored(livePanelTabKey(gameId))),
        sections: parseOpenSections(readStored(livePanelOpenKey(gameId))),
      })),
    setTab: (tab) =>
      change((s) => {
        if (s.gameId !== null) writeStored(livePanelTabKey(s.gameId), tab);
        return s.tab === tab ? null : { tab };
      }),
    toggleSection: (section) =>
      change((s) => {
        const sections = toggledSections(s.sections, section);
        if (s.gameId !== null) writeStored(livePanelOpenKey(s.gameId), JSON.stringify(sections));
        return { sections };
      }),
    toggleRow: (row) => change((s) => ({ expanded: s.expanded.includes(row) ? s.expanded.filter((r) => r !== row) : [...s.expanded, row] })),
    readFailed: (reason) => change((s) => (s.failure === reason ? null : { failure: reason })),
    readLanded: () => change((s) => (s.failure === null && !s.resetFailed ? null : { failure: null, resetFailed: false })),
    setResetFailed: (failed) => change((s) => (s.resetFailed === failed ? null : { resetFailed: failed })),
    setPicking: (picking) => change((s) => (s.picking === picking ? null : { picking })),
  };
}

/** The LIVE editor's part and its actions, for a component of the main window. */
export function useLiveEditorPart(): { part: PartStore<LiveEditorPart>; actions: LiveEditorActions } {
  const part = usePartStore('liveEditor');
  return useMemo(() => ({ part, actions: createLiveEditorActions(part) }), [part]);
}
