// What other areas may use of the stream tools' area.
import { laterScreen } from '../shared/laterScreen';
export { bridgeHandshake, bridgeToken, DEFAULT_BRIDGE_PORT, tokenedUrl } from './bridge/handshake';
export { initialToolsPart } from './screenKit/toolsPart';

// The stream tools' workspace, a chunk of its own fetched when the tools page first shows.
export const toolsWorkspace = laterScreen(() => import('./workspace/screens/Workspace').then((m) => m.ToolsWorkspace));
export type { ToolsWorkspaceProps, WorkspaceHeader } from './workspace/screens/Workspace';
