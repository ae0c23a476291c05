// A wait on a condition that the fakes re-check whenever a request or connection arrives.

/**
 * Resolves once reached() holds, re-checked each time the fake calls the waiters; rejects
 * with "<what> did not arrive in <timeoutMs> ms" after timeoutMs.
 */
export function waitUntil(waiters, reached, what, timeoutMs) {
  if (reached()) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const check = () => {
      if (!reached()) return;
      clearTimeout(timer);
      waiters.splice(waiters.indexOf(check), 1);
      resolve();
    };
    const timer = setTimeout(() => {
      waiters.splice(waiters.indexOf(check), 1);
      reject(new Error(`${what} did not arrive in ${timeoutMs} ms`));
    }, timeoutMs);
    waiters.push(check);
  });
}
