// The creator actions that spend or book something (a redemption, a PK match
// request), held above the tabs: their idempotency keys, which one is under
// way and how the last one ended. A pane that unmounts mid-request comes back
// to the same key and the same busy state; the answer lands here whenever it
// comes. One store per signed-in member: a new member starts a new one.
import type { CreatorResult } from './logic/creatorResult';

export type CreatorActionLane = 'redeem' | 'match';

/** How the lane's last action ended: which item, what the pane gave along, and the result. */
export interface CreatorActionDone {
  seq: number;
  id: string;
  detail: unknown;
  result: CreatorResult<unknown>;
}

export interface CreatorLaneState {
  /** The item whose request is under way, null when none is. */
  busy: string | null;
  done: CreatorActionDone | null;
}

const IDLE: CreatorLaneState = { busy: null, done: null };

export type CreatorActions = ReturnType<typeof createCreatorActions>;

export function createCreatorActions() {
  const keys = new Map<string, string>();
  const lanes: Record<CreatorActionLane, CreatorLaneState> = { redeem: IDLE, match: IDLE };
  const listeners = new Set<() => void>();
  let seq = 0;
  let closed = false;
  const slot = (lane: CreatorActionLane, id: string) => `${lane}\n${id}`;
  const set = (lane: CreatorActionLane, next: CreatorLaneState) => {
    lanes[lane] = next;
    for (const listener of [...listeners]) listener();
  };

  return {
    lane: (lane: CreatorActionLane): CreatorLaneState => lanes[lane],
    subscribe(listener: () => void): () => void {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    /** The key of an item: the one made earlier until an attempt at it succeeds, else a new one from `make`. */
    key(lane: CreatorActionLane, id: string, make: () => string): string {
      const name = slot(lane, id);
      const held = keys.get(name);
      if (held !== undefined) return held;
      const made = make();
      keys.set(name, made);
      return made;
    },
    /**
     * Starts one action unless one of the lane is under way (then false). The busy state is set
     * before this returns, so a second press in the same task is refused. On an ok result the
     * item's key is forgotten.
     */
    run(lane: CreatorActionLane, id: string, detail: unknown, start: () => Promise<CreatorResult<unknown>>): boolean {
      if (closed || lanes[lane].busy !== null) return false;
      set(lane, { busy: id, done: null });
      void start()
        .catch((): CreatorResult<unknown> => ({ kind: 'offline', message: null }))
        .then((result) => {
          if (closed) return;
          if (result.kind === 'ok') keys.delete(slot(lane, id));
          seq += 1;
          set(lane, { busy: null, done: { seq, id, detail, result } });
        });
      return true;
    },
    /** Forgets every key and outcome; answers still on their way are dropped. */
    close(): void {
      closed = true;
      keys.clear();
      listeners.clear();
    },
  };
}
