// The frame's part of the window store (page, history, notifications, toast, dialog, the
// games header's search, sort and view, the creator page's tab) and its actions.
import type { PartStore } from '../shared/windowParts';
import { INITIAL_FRAME_STATE, goBackFrom, navigateTo, openDetailOf, withAllRead, withNotification, type FrameState } from './logic/frameState';
import type { FrameActions } from './useFrame';

declare module '../shared/windowParts' {
  interface WindowParts {
    frame: FrameState;
  }
}

export const initialFramePart = (): FrameState => ({ ...INITIAL_FRAME_STATE });

export function createFrameActions(part: PartStore<FrameState>): FrameActions {
  const set = <K extends keyof FrameState>(key: K) => (value: FrameState[K]) => part.update((s) => ({ ...s, [key]: value }));
  return {
    navigate: (id) => part.update((s) => navigateTo(s, id)),
    openDetail: (gameId) => part.update((s) => openDetailOf(s, gameId)),
    goBack: () => part.update(goBackFrom),
    notify: (kind, tk, enabled, arg) => part.update((s) => withNotification(s, kind, tk, enabled, arg, Date.now())),
    markAllRead: () => part.update(withAllRead),
    setNotifOpen: (open) => part.update((s) => ({ ...s, notifOpen: typeof open === 'function' ? open(s.notifOpen) : open })),
    setConfirm: set('confirm'),
    setInstallError: set('installError'),
    setQ: set('q'),
    setSort: set('sort'),
    setView: set('view'),
    setCreatorTab: set('creatorTab'),
  };
}
