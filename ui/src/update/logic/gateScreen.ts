// Which start-gate screen shows: the first case of the table that holds.
import type { UpdatePageState } from './updateState';

export type GateScreen =
  | { kind: 'offline' }
  | { kind: 'checking' }
  | { kind: 'ready' }
  | { kind: 'failed'; error: string | null }
  | { kind: 'updating'; version: string; pct: number; shown: number; received: number; total: number };

/** A reason that only repeats the title ("Update failed.") gives way to the fallback sentence. */
function reasonBelowTitle(error: string | null): string | null {
  const text = (error ?? '').trim();
  return text === '' || /^update failed\.?$/i.test(text) ? null : text;
}

export function gateScreen({ gate, update }: UpdatePageState): GateScreen {
  if (gate === 'offline') return { kind: 'offline' };
  if (gate === 'checking') return { kind: 'checking' };
  if (update.status === 'ready') return { kind: 'ready' };
  if (update.status === 'error' && gate === 'required') return { kind: 'failed', error: reasonBelowTitle(update.error) };
  // The bar starts at a visible sliver; the figure beside it is the true share.
  const total = update.total ?? 0;
  return {
    kind: 'updating',
    version: update.info?.version ?? '',
    pct: Math.max(3, update.pct),
    shown: Math.floor(update.pct),
    received: total > 0 ? Math.min(update.received ?? 0, total) : 0,
    total,
  };
}
