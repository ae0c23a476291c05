// The diagnostics and recap screens, each in a chunk of its own for the workspace's screen places.
import { laterScreen } from '../../shared/laterScreen';

export const diagnosticsScreen = laterScreen<object>(() => import('./screens/DiagnosticsScreen').then((m) => m.DiagnosticsScreen));
export const recapScreen = laterScreen<object>(() => import('./screens/RecapScreen').then((m) => m.RecapScreen));
