// What the rest of the page uses of the settings area: its part of the window store with its
// actions, and its screen, a chunk of its own that the frame fetches when the settings first show.
import { laterScreen } from '../shared/laterScreen';

export { createSettingsPartActions, initialSettingsPart, SettingsPartContext } from './settingsPart';

export const settingsScreen = laterScreen(() => import('./screens/SettingsScreen').then((m) => m.SettingsScreen));
export type { SettingsScreenProps } from './screens/SettingsScreen';
