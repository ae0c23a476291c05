import { describe, expect, it } from 'vitest';
import { gateScreen } from './gateScreen';
import type { UpdatePageState, UpdateState } from './updateState';

const info = { version: '9.9.9', notes: '', date: '', size: 0, mandatory: true };
const state = (gate: UpdatePageState['gate'], update: Partial<UpdateState>): UpdatePageState => ({
  gate,
  update: { status: 'idle', info: null, pct: 0, error: null, ...update },
});

describe('gateScreen', () => {
  it.each([
    { name: 'offline, even with an update error', s: state('offline', { status: 'error' }), kind: { kind: 'offline' } },
    { name: 'checking', s: state('checking', { status: 'ready' }), kind: { kind: 'checking' } },
    { name: 'downloaded', s: state('required', { status: 'ready', info, pct: 100 }), kind: { kind: 'ready' } },
    { name: 'failed with a sentence', s: state('required', { status: 'error', info, error: 'Bad signature.' }), kind: { kind: 'failed', error: 'Bad signature.' } },
    { name: 'failed without one', s: state('required', { status: 'error', info, error: null }), kind: { kind: 'failed', error: null } },
    { name: 'failed with only the title as its reason', s: state('required', { status: 'error', info, error: 'Update failed.' }), kind: { kind: 'failed', error: null } },
    { name: 'starting the download', s: state('required', { status: 'available', info, pct: 0 }), kind: { kind: 'updating', version: '9.9.9', pct: 3, shown: 0, received: 0, total: 0 } },
    { name: 'half downloaded', s: state('required', { status: 'downloading', info, pct: 50 }), kind: { kind: 'updating', version: '9.9.9', pct: 50, shown: 50, received: 0, total: 0 } },
    {
      name: 'two per cent with its bytes',
      s: state('required', { status: 'downloading', info, pct: 2, received: 2_000_000, total: 100_000_000 }),
      kind: { kind: 'updating', version: '9.9.9', pct: 3, shown: 2, received: 2_000_000, total: 100_000_000 },
    },
  ])('$name', ({ s, kind }) => {
    expect(gateScreen(s)).toEqual(kind);
  });
});
