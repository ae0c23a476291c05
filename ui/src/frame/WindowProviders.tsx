// Hands the window's store, flash, settings, and each area's actions (the frame's, the games
// area, the LIVE supervision, the repair, the settings screen's) to every component below;
// each reads them with its area's hooks.
import type { ReactNode } from 'react';
import { GamesContext } from '../games/useGames';
import { LiveContext } from '../live/LiveContext';
import { RepairContext } from '../repair';
import { SettingsPartContext } from '../settings';
import type { SettingsAccess } from '../shared/windowContext';
import { FlashContext, SettingsContext, WindowStoreContext } from '../shared/windowContext';
import { FrameActionsContext } from './useFrame';
import type { WindowSetup } from './useWindowSetup';

export function WindowProviders({ window, settings, children }: { window: WindowSetup; settings: SettingsAccess; children: ReactNode }) {
  return (
    <WindowStoreContext.Provider value={window.store}>
      <FlashContext.Provider value={window.flash}>
        <SettingsContext.Provider value={settings}>
          <FrameActionsContext.Provider value={window.actions}>
            <GamesContext.Provider value={window.games}>
              <LiveContext.Provider value={window.live}>
                <RepairContext.Provider value={window.repair}>
                  <SettingsPartContext.Provider value={window.settingsActions}>{children}</SettingsPartContext.Provider>
                </RepairContext.Provider>
              </LiveContext.Provider>
            </GamesContext.Provider>
          </FrameActionsContext.Provider>
        </SettingsContext.Provider>
      </FlashContext.Provider>
    </WindowStoreContext.Provider>
  );
}
