// Runs jobs one at a time in the order they were added; a job that fails does not
// stop the ones after it.

export interface SerialQueue {
  /** Adds a job; the promise settles when it has run (never rejects). */
  add(job: () => Promise<void> | void): Promise<void>;
}

export function createSerialQueue(): SerialQueue {
  let tail: Promise<void> = Promise.resolve();
  return {
    add(job) {
      const run = tail.then(job).catch(() => undefined);
      tail = run;
      return run;
    },
  };
}
