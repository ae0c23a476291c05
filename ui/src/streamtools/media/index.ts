// The media screen, for the workspace's screen places.
export { MediaScreen } from './screens/MediaScreen';
