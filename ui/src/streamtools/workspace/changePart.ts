// Writing into the window store's tools part without a render when nothing changes.
import type { PartStore } from '../../shared/windowParts';
import type { ToolsPart } from '../screenKit/toolsPart';

/** Part `tools` changed by `change`, the same part when nothing it names differs. */
export function changePart(part: PartStore<ToolsPart>, change: Partial<ToolsPart>) {
  part.update((p) => ((Object.keys(change) as (keyof ToolsPart)[]).every((key) => Object.is(p[key], change[key])) ? p : { ...p, ...change }));
}
