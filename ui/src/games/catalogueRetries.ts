// The page's catalogue retries: on the window's online event and every minute while it failed.
import { keepCatalogueLoaded } from './logic/catalogueRetry';
import type { CatalogueStatus } from './logic/types';

/** Starts the retries of `load` for a store holding the catalogue's status; answers the stop. */
export function startCatalogueRetries(store: { get(): { catalogueStatus: CatalogueStatus } }, load: () => Promise<unknown>): () => void {
  return keepCatalogueLoaded({
    status: () => store.get().catalogueStatus,
    load,
    onOnline: (callback) => {
      window.addEventListener('online', callback);
      return () => window.removeEventListener('online', callback);
    },
  });
}
