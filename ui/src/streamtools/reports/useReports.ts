// The reports' data from the bridge: answers polled at a fixed pace (the last one kept, and
// marked stale after a failed poll until the next success), the stream list read once, and
// one stream's figures or recap read when it is picked.
import { useEffect, useState } from 'react';
import { isUnreadable, listStreams, type StreamSummary } from '../bridge';

export interface Polled<T> {
  value: T | null;
  /** The last poll failed: `value` is the answer before it. */
  stale: boolean;
  /** The last poll's answer could not be read. */
  unreadable: boolean;
}

export function usePolled<T>(ask: () => Promise<T>, everyMs: number): Polled<T> {
  const [polled, setPolled] = useState<Polled<T>>({ value: null, stale: false, unreadable: false });
  useEffect(() => {
    let live = true;
    const poll = () =>
      ask().then(
        (value) => live && setPolled({ value, stale: false, unreadable: false }),
        (failure: unknown) =>
          live && setPolled((last) => ({ value: last.value, stale: last.value !== null, unreadable: isUnreadable(failure) })),
      );
    void poll();
    const timer = setInterval(() => void poll(), everyMs);
    return () => {
      live = false;
      clearInterval(timer);
    };
  }, [ask, everyMs]);
  return polled;
}

export interface StreamList {
  /** The recorded streams, newest first, at most the limit; a failure is no streams. None until read. */
  streams: StreamSummary[] | null;
  /** The list's answer could not be read. */
  unreadable: boolean;
}

export function useStreamList(limit: number): StreamList {
  const [list, setList] = useState<StreamList>({ streams: null, unreadable: false });
  useEffect(() => {
    let live = true;
    listStreams().then(
      (answer) => live && setList({ streams: (Array.isArray(answer?.streams) ? answer.streams : []).slice(0, limit), unreadable: false }),
      (failure: unknown) => live && setList({ streams: [], unreadable: isUnreadable(failure) }),
    );
    return () => {
      live = false;
    };
  }, [limit]);
  return list;
}

/** One stream's answer, read when `id` changes; nothing while loading or after a failure. */
export function useStreamAnswer<T>(id: string | null, load: (id: string) => Promise<T>): T | null {
  const [answer, setAnswer] = useState<{ id: string; value: T } | null>(null);
  useEffect(() => {
    if (id === null) return;
    let live = true;
    load(id).then(
      (value) => live && setAnswer({ id, value }),
      () => live && setAnswer(null),
    );
    return () => {
      live = false;
    };
  }, [id, load]);
  return answer !== null && answer.id === id ? answer.value : null;
}
