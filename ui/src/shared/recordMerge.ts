// Three-way merge of plain JSON records: what one window changed (from `base` to `mine`) laid
// onto the newest stored record (`theirs`), so that changes made elsewhere since `base` stay.
// Objects merge key by key; lists of objects that each carry a unique string `id` merge item
// by item (this window's order first, items added elsewhere after); other lists and values
// take this window's value where it changed it, else the stored one.

type Json = unknown;

const isObject = (value: Json): value is Record<string, Json> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** Deep equality of JSON values (key order does not matter). */
export function sameJson(a: Json, b: Json): boolean {
  if (Object.is(a, b)) return true;
  if (Array.isArray(a) && Array.isArray(b)) return a.length === b.length && a.every((item, i) => sameJson(item, b[i]));
  if (isObject(a) && isObject(b)) {
    const keys = Object.keys(a);
    if (keys.length !== Object.keys(b).length) return false;
    return keys.every((key) => Object.hasOwn(b, key) && sameJson(a[key], b[key]));
  }
  return false;
}

function idsOf(list: readonly Json[]): string[] | null {
  const ids: string[] = [];
  for (const item of list) {
    if (!isObject(item) || typeof item.id !== 'string') return null;
    ids.push(item.id);
  }
  return new Set(ids).size === ids.length ? ids : null;
}

function byId(list: readonly Json[]): Map<string, Json> {
  return new Map(list.map((item) => [(item as { id: string }).id, item]));
}

function mergeById(base: Json[], mine: Json[], theirs: Json[]): Json[] {
  const b = byId(base);
  const m = byId(mine);
  const t = byId(theirs);
  const out: Json[] = [];
  for (const [id, item] of m) {
    if (!b.has(id)) out.push(item); // added here
    else if (t.has(id)) out.push(mergeJson(b.get(id), item, t.get(id)));
    else if (!sameJson(item, b.get(id))) out.push(item); // removed elsewhere, changed here: kept
  }
  for (const [id, item] of t) if (!b.has(id) && !m.has(id)) out.push(item); // added elsewhere
  return out;
}

function mergeSets(base: Json[], mine: Json[], theirs: Json[]): Json[] {
  const removed = base.filter((item) => !mine.some((own) => sameJson(own, item)));
  const added = mine.filter((item) => !base.some((old) => sameJson(old, item)));
  const kept = theirs.filter((item) => !removed.some((gone) => sameJson(gone, item)));
  return [...kept, ...added.filter((item) => !kept.some((k) => sameJson(k, item)))];
}

const primitives = (list: Json[]) => list.every((item) => typeof item !== 'object' || item === null);

/** `theirs` with the changes from `base` to `mine` laid onto it. */
export function mergeJson(base: Json, mine: Json, theirs: Json): Json {
  if (sameJson(mine, base)) return theirs;
  if (sameJson(theirs, base)) return mine;
  if (isObject(base) && isObject(mine) && isObject(theirs)) {
    const out: Record<string, Json> = { ...theirs };
    for (const key of new Set([...Object.keys(base), ...Object.keys(mine)])) {
      if (!Object.hasOwn(mine, key)) {
        if (sameJson(theirs[key], base[key])) delete out[key];
      } else {
        out[key] = mergeJson(base[key], mine[key], theirs[key]);
      }
    }
    return out;
  }
  if (Array.isArray(base) && Array.isArray(mine) && Array.isArray(theirs)) {
    if (idsOf(base) && idsOf(mine) && idsOf(theirs)) return mergeById(base, mine, theirs);
    if (primitives(base) && primitives(mine) && primitives(theirs)) return mergeSets(base, mine, theirs);
  }
  return mine;
}

/** The change that turns `base` into `next`, as a function of the newest stored record. */
export function changeBetween<T>(base: T, next: T): (stored: T) => T {
  return (stored) => mergeJson(base, next, stored) as T;
}
