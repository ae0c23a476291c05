// The frame's actions and the hooks that read its part of the window store.
import { createContext, useContext } from 'react';
import type { ConfirmRequest } from '../shared/confirm';
import { usePart } from '../shared/usePick';
import type { GamesSort, GamesView, PageId } from './logic/frameState';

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
}

export const FrameActionsContext = createContext<FrameActions | null>(null);

export function useFrameActions(): FrameActions {
  const actions = useContext(FrameActionsContext);
  if (!actions) throw new Error('useFrameActions outside the window');
  return actions;
}

export const usePage = (): PageId => usePart('frame', (state) => state.page);
