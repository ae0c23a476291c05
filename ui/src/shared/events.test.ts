import { describe, expect, it } from 'vitest';
import { LIVE_CONFIG_WRITTEN_EVENT, onLiveConfigWritten, raiseLiveConfigWritten } from './events';

describe('the LIVE configuration window event', () => {
  it('carries the game id to every subscriber until it unsubscribes', () => {
    const seen: string[] = [];
    const unsubscribe = onLiveConfigWritten((gameId) => seen.push(gameId));
    raiseLiveConfigWritten('racer');
    window.dispatchEvent(new CustomEvent(LIVE_CONFIG_WRITTEN_EVENT, { detail: 42 }));
    unsubscribe();
    raiseLiveConfigWritten('after');
    expect(seen).toEqual(['racer']);
  });

  it('is a CustomEvent named "zolvex:live-config-written" whose detail is the id', () => {
    let detail: unknown;
    const listener = (event: Event) => (detail = (event as CustomEvent).detail);
    window.addEventListener('zolvex:live-config-written', listener);
    raiseLiveConfigWritten('g7');
    window.removeEventListener('zolvex:live-config-written', listener);
    expect(detail).toBe('g7');
  });
});
