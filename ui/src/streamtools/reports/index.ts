// The diagnostics and recap screens, each in a chunk of its own for the workspace's screen places.
import { laterScreen } from '../../shared/laterScreen';
import type { ToolScreenProps } from '../screenKit/toolScreenProps';

export const diagnosticsScreen = laterScreen<ToolScreenProps>(() => import('./screens/DiagnosticsScreen').then((m) => m.DiagnosticsScreen));
export const recapScreen = laterScreen<ToolScreenProps>(() => import('./screens/RecapScreen').then((m) => m.RecapScreen));
