// A game's own page, a chunk of its own fetched when a game's page first opens.
import { laterScreen } from '../shared/laterScreen';

export const gameDetailScreen = laterScreen(() => import('./screens/GameDetailScreen').then((m) => m.GameDetailScreen));
