// The frame's slice of the window store (page, history, notifications, toast, dialog,
// the games header's search, sort and view) and its hooks.
import { createContext, useContext } from 'react';
import type { ConfirmRequest } from '../shared/confirm';
import { useWindowSelector } from '../shared/windowContext';
import type { GamesSort, GamesView, LauncherState, PageId } from './logic/frameState';

export type Notify = (kind: string, tk: string, enabled: boolean, arg?: string | number) => void;

/** The frame's changes of the store; the same object for the window's whole life. */
export interface FrameActions {
  navigate(id: PageId): void;
  openDetail(gameId: string): void;
  goBack(): void;
  notify: Notify;
  markAllRead(): void;
  setNotifOpen(open: boolean | ((open: boolean) => boolean)): void;
  setConfirm(request: ConfirmRequest | null): void;
  setInstallError(text: string | null): void;
  setQ(q: string): void;
  setSort(sort: GamesSort): void;
  setView(view: GamesView): void;
  setCreatorTab(tab: string): void;
  setSetSec(section: string): void;
}

export const FrameActionsContext = createContext<FrameActions | null>(null);

export function useFrameActions(): FrameActions {
  const actions = useContext(FrameActionsContext);
  if (!actions) throw new Error('useFrameActions outside the window');
  return actions;
}

/** What a component shows of the frame's slice. */
export const useFrameSelector = <T>(select: (state: LauncherState) => T, equal?: (a: T, b: T) => boolean): T =>
  useWindowSelector<LauncherState, T>(select, equal);

export const usePage = (): PageId => useFrameSelector((state) => state.page);
