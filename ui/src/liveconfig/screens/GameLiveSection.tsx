import type { GamesState } from '../../games/logic/types';
import { useLiveEditorGame } from '../useLiveEditorGame';
import { LiveSettingsEditor } from './LiveSettingsEditor';

export interface GameLiveSectionProps {
  gameId: string;
  state: Pick<GamesState, 'games' | 'manifests'>;
}

/** The LIVE EVENTS section of a game's page; a new editor for each game. */
export function GameLiveSection({ gameId, state }: GameLiveSectionProps) {
  const { entry, installed } = useLiveEditorGame(state, gameId);
  return <LiveSettingsEditor key={gameId} gameId={gameId} entry={entry} installed={installed} />;
}
