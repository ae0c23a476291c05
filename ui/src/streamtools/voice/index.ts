// The voice and moderation screens, for the workspace's screen places.
export { ModerationScreen } from './screens/ModerationScreen';
export { VoiceScreen } from './screens/VoiceScreen';
