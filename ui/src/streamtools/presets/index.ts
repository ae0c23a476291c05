// What the stream tools' other screens (the setup guide) use of the presets.
export { GAME_PROFILE_PACKS, GAME_PROFILES } from './logic/gameProfiles';
export type { PresetPack } from './logic/packBuilders';
export { changedPackRules, packRemoval, packTargets, type PackRemoval } from './logic/packChanges';
export { applyPack, packClashes, packPressesKeys, packProgress, removePack } from './logic/packOps';
export { PRESET_PACKS } from './logic/presetPacks';
export { orderForPath, pathOf, STREAMER_PATHS, type StreamerPath } from './logic/streamerPaths';
