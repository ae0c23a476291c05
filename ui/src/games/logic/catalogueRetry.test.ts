import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CATALOGUE_RETRY_MS, keepCatalogueLoaded } from './catalogueRetry';
import type { CatalogueStatus } from './types';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function rig(status: CatalogueStatus, loadMs = 10) {
  const state = { status };
  let online = () => {};
  const load = vi.fn(() => new Promise<void>((resolve) => setTimeout(resolve, loadMs)));
  const stop = keepCatalogueLoaded({ status: () => state.status, load, onOnline: (callback) => ((online = callback), () => (online = () => {})) });
  return { state, load, stop, online: () => online() };
}

describe('keepCatalogueLoaded', () => {
  it('retries every minute while the catalogue has failed, and stops once it is ready', async () => {
    const r = rig('failed');
    await vi.advanceTimersByTimeAsync(CATALOGUE_RETRY_MS - 1);
    expect(r.load).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(r.load).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(CATALOGUE_RETRY_MS);
    expect(r.load).toHaveBeenCalledTimes(2);
    r.state.status = 'ready';
    await vi.advanceTimersByTimeAsync(5 * CATALOGUE_RETRY_MS);
    expect(r.load).toHaveBeenCalledTimes(2);
  });

  it.each([
    { status: 'failed' as const, loads: 1 },
    { status: 'loading' as const, loads: 0 },
    { status: 'ready' as const, loads: 0 },
  ])('the connection coming back loads a $status catalogue $loads time(s), never twice at once', async ({ status, loads }) => {
    const r = rig(status, 5_000);
    r.online();
    r.online();
    expect(r.load).toHaveBeenCalledTimes(loads);
  });

  it('the stop ends the retries and the online listener', async () => {
    const r = rig('failed');
    r.stop();
    r.online();
    await vi.advanceTimersByTimeAsync(3 * CATALOGUE_RETRY_MS);
    expect(r.load).not.toHaveBeenCalled();
  });
});
