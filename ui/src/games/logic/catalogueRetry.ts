// Bringing a failed catalogue back without a restart: a retry when the connection comes back and
// every minute while the catalogue has not loaded.
import type { CatalogueStatus } from './types';

export const CATALOGUE_RETRY_MS = 60_000;

export interface CatalogueRetryDeps {
  status(): CatalogueStatus;
  /** Loads the catalogue once. */
  load(): Promise<unknown>;
  /** Calls back when the connection comes back; answers the unsubscribe. */
  onOnline(callback: () => void): () => void;
  everyMs?: number;
}

/** Starts the retries; answers the stop. A retry runs only after a failure and never twice at once. */
export function keepCatalogueLoaded(deps: CatalogueRetryDeps): () => void {
  let loading = false;
  const retry = () => {
    if (loading || deps.status() !== 'failed') return;
    loading = true;
    deps
      .load()
      .catch(() => undefined)
      .finally(() => (loading = false));
  };
  const timer = setInterval(retry, deps.everyMs ?? CATALOGUE_RETRY_MS);
  const stopOnline = deps.onOnline(retry);
  return () => {
    clearInterval(timer);
    stopOnline();
  };
}
