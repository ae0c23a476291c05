// The rehearsal screen, in a chunk of its own for the workspace's screen place.
import { laterScreen } from '../../shared/laterScreen';

export const rehearsalScreen = laterScreen<object>(() => import('./screens/RehearsalScreen').then((m) => m.RehearsalScreen));
