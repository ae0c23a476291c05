export function iconNameLiterals(text: string): Set<string>;
export function collectIconNames(folder: string): string[];
