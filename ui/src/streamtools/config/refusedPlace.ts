// Where a stored record first fails the check, named the way the streamer knows it: the rule
// or the widget (with its scene) and the field, else the setting.
import { OverlayConfigSchema } from './overlayConfig';

export type RefusedPlace =
  | { kind: 'rule'; name: string; field: string }
  | { kind: 'widget'; name: string; scene: string; field: string }
  | { kind: 'setting'; field: string };

const nameAt = (list: unknown, index: unknown, fallback: string): string => {
  const entry = Array.isArray(list) && typeof index === 'number' ? (list[index] as { name?: unknown } | undefined) : undefined;
  return typeof entry?.name === 'string' && entry.name.trim() !== '' ? entry.name : fallback;
};

/** The first place of `record` the check refuses, or none when it passes. */
export function refusedPlace(record: unknown): RefusedPlace | null {
  const parsed = OverlayConfigSchema.safeParse(record);
  if (parsed.success) return null;
  const path = parsed.error.issues[0]?.path ?? [];
  const raw = (record ?? {}) as { actions?: unknown; scenes?: unknown };
  const field = (from: number) => path.slice(from).map(String).join('.');
  if (path[0] === 'actions' && typeof path[1] === 'number' && path.length > 2) {
    return { kind: 'rule', name: nameAt(raw.actions, path[1], `#${path[1] + 1}`), field: field(2) };
  }
  if (path[0] === 'scenes' && typeof path[1] === 'number' && path[2] === 'widgets' && typeof path[3] === 'number' && path.length > 4) {
    const scene = Array.isArray(raw.scenes) ? (raw.scenes[path[1]] as { widgets?: unknown } | undefined) : undefined;
    return {
      kind: 'widget',
      name: nameAt(scene?.widgets, path[3], `#${path[3] + 1}`),
      scene: nameAt(raw.scenes, path[1], `#${path[1] + 1}`),
      field: field(4),
    };
  }
  return { kind: 'setting', field: field(0) || '—' };
}
