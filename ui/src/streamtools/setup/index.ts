// The setup guide and the connection screen, for the workspace's screen places.
export { ConnectionScreen } from './screens/ConnectionScreen';
export { SetupScreen } from './screens/SetupScreen';
