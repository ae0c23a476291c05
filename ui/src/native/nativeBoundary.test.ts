import { describe, expect, it } from 'vitest';

// Only the client module talks to the shell's bridge; the page reaches it through
// invokeSafe, invokeVoid, the event subscriptions and openExternal.
describe('the native boundary', () => {
  const sources = import.meta.glob(['../**/*.{ts,tsx}', '!../native/**', '!../testing/**', '!../**/*.test.{ts,tsx}'], {
    query: '?raw',
    import: 'default',
    eager: true,
  }) as Record<string, string>;

  it('is crossed by no other module', () => {
    expect(Object.keys(sources).length).toBeGreaterThan(10);
    const offenders = Object.entries(sources)
      .filter(([, text]) => /__ZOLVEX_IPC__|messageHandlers/.test(text))
      .map(([path]) => path);
    expect(offenders).toEqual([]);
  });
});
