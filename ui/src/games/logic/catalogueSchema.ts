// The catalogue answer of the game host, checked leniently: an entry needs an id, a name and a
// version; a malformed display field falls back to its default; a malformed download or patch
// counts as absent; every key the page does not read is kept as it came (verification sends
// the entry's `files` unchanged). An entry that fails is left out, the rest of the catalogue stays.
import { z } from '../../native/validator';

const optionalText = z.string().optional().catch(undefined);
const optionalFlag = z.boolean().optional().catch(undefined);
const optionalBytes = z.number().finite().nonnegative().optional().catch(undefined);
const textList = z.array(z.string()).optional().catch(undefined);

const DownloadSchema = z.looseObject({
  url: z.string().optional(),
  size: z.number().finite().nonnegative().optional(),
  sha256: z.string().optional(),
});

const PatchSchema = z.looseObject({
  fromVersion: z.string().optional(),
  url: z.string().optional(),
  size: z.number().finite().nonnegative().optional(),
  sha256: z.string().optional(),
});

export const CatalogueGameSchema = z.looseObject({
  id: z.string().min(1),
  name: z.string(),
  version: z.string(),
  executable: z.string().catch(''),
  download: DownloadSchema.optional().catch(undefined),
  patch: PatchSchema.nullable().optional().catch(undefined),
  categories: textList,
  tags: textList,
  events: textList,
  developer: optionalText,
  featured: optionalFlag,
  fresh: optionalFlag,
  beta: optionalFlag,
  art: optionalText,
  hero: optionalText,
  installSize: optionalBytes,
});

/** One game of the catalogue, as received (keys the page does not read are kept). */
export type CatalogueGame = z.infer<typeof CatalogueGameSchema>;

/**
 * The games of a catalogue answer in catalogue order, or null when the answer has no `games`
 * list. Entries that fail the schema, and later repeats of an id, are left out.
 */
export function parseCatalogue(answer: unknown): CatalogueGame[] | null {
  if (typeof answer !== 'object' || answer === null) return null;
  const list = (answer as { games?: unknown }).games;
  if (!Array.isArray(list)) return null;
  const games: CatalogueGame[] = [];
  const seen = new Set<string>();
  for (const element of list) {
    const parsed = CatalogueGameSchema.safeParse(element);
    if (!parsed.success) {
      console.warn('[zolvex] catalogue entry left out', parsed.error.issues);
      continue;
    }
    if (seen.has(parsed.data.id)) continue;
    seen.add(parsed.data.id);
    games.push(parsed.data);
  }
  return games;
}
