// Hands the window's store, flash, settings, frame actions, games area and LIVE supervision
// to every component below; each reads them with its area's hooks.
import type { ReactNode } from 'react';
import { GamesContext } from '../games/useGames';
import { LiveContext } from '../live/LiveContext';
import type { SettingsAccess } from '../shared/windowContext';
import { FlashContext, SettingsContext, WindowStoreContext } from '../shared/windowContext';
import type { WindowStore } from '../shared/store';
import { FrameActionsContext } from './useFrame';
import type { WindowSetup } from './useWindowSetup';

export function WindowProviders({ window, settings, children }: { window: WindowSetup; settings: SettingsAccess; children: ReactNode }) {
  return (
    <WindowStoreContext.Provider value={window.store as WindowStore<unknown>}>
      <FlashContext.Provider value={window.flash}>
        <SettingsContext.Provider value={settings}>
          <FrameActionsContext.Provider value={window.actions}>
            <GamesContext.Provider value={window.games}>
              <LiveContext.Provider value={window.live}>{children}</LiveContext.Provider>
            </GamesContext.Provider>
          </FrameActionsContext.Provider>
        </SettingsContext.Provider>
      </FlashContext.Provider>
    </WindowStoreContext.Provider>
  );
}
