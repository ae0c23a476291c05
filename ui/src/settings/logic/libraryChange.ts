// "Change" of the install folder: a folder is asked for, starting in the current one; a
// chosen folder is saved (which shows it as a toast), a refusal shows its native sentence.
export interface LibraryChangeDeps {
  chooseFolder(startIn: string | null): Promise<string | null>;
  chooseLibrary(path: string): Promise<string | null>;
  showFailure(text: string): void;
}

/** Asks for a folder and saves it; a cancel changes nothing. */
export async function changeLibrary(current: string | null, deps: LibraryChangeDeps): Promise<void> {
  const picked = await deps.chooseFolder(current);
  if (!picked) return;
  await deps.chooseLibrary(picked).catch((failure: unknown) => deps.showFailure(sentenceOf(failure)));
}

const sentenceOf = (failure: unknown): string => (failure instanceof Error ? failure.message : String(failure));
