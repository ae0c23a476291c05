// The widgets and scenes screens, for the workspace's screen places.
export { WidgetsScreen } from './screens/WidgetsScreen';
