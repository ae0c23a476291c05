// Asking for a folder: the shell's folder dialog first. Its null is a cancel and gives no
// folder; a dialog that cannot open at all gives way to the page's own text field.

export interface FolderAsk {
  pickFolder(title: string, startIn: string | null): Promise<string | null>;
  /** The page's own text field holding `value`, confirmed with `okLabel`; null when dismissed. */
  askFolder(title: string, value: string, okLabel: string): Promise<string | null>;
}

/** The chosen folder, or null for a cancel or an empty answer. */
export async function chooseFolder(title: string, startIn: string | null, okLabel: string, deps: FolderAsk): Promise<string | null> {
  let picked: string | null;
  try {
    picked = await deps.pickFolder(title, startIn);
  } catch {
    picked = await deps.askFolder(title, startIn ?? '', okLabel);
  }
  return picked && picked.trim() !== '' ? picked : null;
}
