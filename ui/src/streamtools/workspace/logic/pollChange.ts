// A state poll's answer laid over the last one: a member alike keeps its last value (the same
// object), so an answer that says nothing new changes nothing that is shown.
import { shallowEqual } from '../../../shared/store';

export function alikePoll<T extends object>(last: T, next: T): T {
  const kept = { ...next };
  for (const key of Object.keys(next) as (keyof T)[]) {
    if (shallowEqual(last[key], next[key])) kept[key] = last[key];
  }
  return kept;
}
