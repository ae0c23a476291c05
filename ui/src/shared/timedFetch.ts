// Requests with a time limit: a server that accepts and never answers ends as a network
// failure after the limit, so every caller takes its own failure path instead of waiting.

/** The time limit of a request of the page, in milliseconds. */
export const REQUEST_TIME_LIMIT_MS = 15_000;

export type Fetch = (url: string, init?: RequestInit) => Promise<Response>;

/** The failure of a request that had no answer within its limit. */
export class RequestTimedOut extends Error {
  override name = 'RequestTimedOut';
  constructor(readonly limitMs: number) {
    super(`No answer within ${Math.round(limitMs / 1000)} s.`);
  }
}

/**
 * The fetch with a limit: when no answer has arrived within `limitMs` the request is aborted and
 * the promise rejects with RequestTimedOut, also when the underlying fetch ignores the abort.
 * A signal of the caller still aborts the request.
 */
export function withTimeLimit(fetcher: Fetch = (url, init) => fetch(url, init), limitMs: number = REQUEST_TIME_LIMIT_MS): Fetch {
  return (url, init = {}) => {
    const controller = new AbortController();
    const outer = init.signal;
    if (outer) {
      if (outer.aborted) controller.abort(outer.reason);
      else outer.addEventListener('abort', () => controller.abort(outer.reason), { once: true });
    }
    const timer = setTimeout(() => controller.abort(new RequestTimedOut(limitMs)), limitMs);
    return withinTimeLimit(fetcher(url, { ...init, signal: controller.signal }), limitMs).finally(() => clearTimeout(timer));
  };
}

/** The page's fetch with the usual limit. */
export const timedFetch: Fetch = (url, init) => withTimeLimit()(url, init);

/** A promise that rejects with RequestTimedOut when `work` has not settled within the limit. */
export function withinTimeLimit<T>(work: Promise<T>, limitMs: number = REQUEST_TIME_LIMIT_MS): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const limit = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new RequestTimedOut(limitMs)), limitMs);
  });
  return Promise.race([work, limit]).finally(() => clearTimeout(timer));
}
