import { useEffect, useRef, useSyncExternalStore } from 'react';
import type { CreatorActionLane, CreatorLaneState } from './creatorActions';
import { useCreatorActions } from './CreatorConnection';

/** The state of one action lane of the signed-in member, and the store to start actions with. */
export function useCreatorLane(lane: CreatorActionLane) {
  const actions = useCreatorActions();
  const state: CreatorLaneState = useSyncExternalStore(actions.subscribe, () => actions.lane(lane));
  return { actions, state };
}

/** Calls `onDone` each time an action of the lane ends while the caller is mounted (not for one that ended before). */
export function useWhenLaneDone(state: CreatorLaneState, onDone: () => void): void {
  const seen = useRef(state.done?.seq ?? 0);
  const callback = useRef(onDone);
  useEffect(() => {
    callback.current = onDone;
  });
  const seq = state.done?.seq ?? 0;
  useEffect(() => {
    if (seq <= seen.current) return;
    seen.current = seq;
    callback.current();
  }, [seq]);
}
