// The widgets and scenes screens, for the workspace's screen places.
export { ScenesScreen } from './screens/ScenesScreen';
export { WidgetsScreen } from './screens/WidgetsScreen';
