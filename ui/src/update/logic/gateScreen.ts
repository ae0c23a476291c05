// Which start-gate screen shows: the first case of the table that holds.
import type { UpdatePageState } from './updateState';

export type GateScreen =
  | { kind: 'offline' }
  | { kind: 'checking' }
  | { kind: 'ready' }
  | { kind: 'failed'; error: string | null }
  | { kind: 'updating'; version: string; pct: number };

export function gateScreen({ gate, update }: UpdatePageState): GateScreen {
  if (gate === 'offline') return { kind: 'offline' };
  if (gate === 'checking') return { kind: 'checking' };
  if (update.status === 'ready') return { kind: 'ready' };
  if (update.status === 'error' && gate === 'required') return { kind: 'failed', error: update.error || null };
  return { kind: 'updating', version: update.info?.version ?? '', pct: Math.max(3, update.pct) };
}
