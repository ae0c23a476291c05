import type { LiveCatalogueEntry } from '../logic/types';
import { LiveSettingsEditor } from './LiveSettingsEditor';

export interface GameLiveSectionProps {
  gameId: string;
  entry: LiveCatalogueEntry | undefined;
  /** Installed or update available. */
  installed: boolean;
}

/** The LIVE EVENTS section of a game's page; a new editor for each game. */
export function GameLiveSection({ gameId, entry, installed }: GameLiveSectionProps) {
  return <LiveSettingsEditor key={gameId} gameId={gameId} entry={entry} installed={installed} />;
}
