export function iconNameLiterals(text: string): Set<string>;

export interface IconChunk {
  fileName: string;
  isEntry: boolean;
  facadeModuleId: string | null;
  imports: string[];
  moduleIds: string[];
}

export function splitIconNames(
  chunks: IconChunk[],
  startEntry: string,
  namesOf: (moduleId: string) => Iterable<string>,
): { start: string[]; later: string[] };
