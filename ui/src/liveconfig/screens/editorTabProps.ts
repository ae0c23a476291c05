import type { LiveCatalogueEntry, LiveConfig } from '../logic/types';

/** What every part of the editor's tabs gets from the editor. */
export interface EditorTabProps {
  gameId: string;
  entry: LiveCatalogueEntry | null | undefined;
  config: LiveConfig;
  edit(change: (config: LiveConfig) => LiveConfig): void;
  /** The shown label of an effect id. */
  label(effect: string): string;
}
