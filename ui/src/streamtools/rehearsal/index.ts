// The rehearsal screen, in a chunk of its own for the workspace's screen place.
import { laterScreen } from '../../shared/laterScreen';
import type { ToolScreenProps } from '../screenKit/toolScreenProps';

export const rehearsalScreen = laterScreen<ToolScreenProps>(() => import('./screens/RehearsalScreen').then((m) => m.RehearsalScreen));
