// The games on the main window's one store: the games api over the games part,
// the catalogue load once at start, the install states on each catalogue sync, and the
// subscriptions to install progress and game exits.
import { useEffect, useRef, useState } from 'react';
import { useStoreSelector } from '../shared/store';
import type { Settings } from '../shared/settings';
import type { ConfirmRequest } from '../shared/confirm';
import type { PartStore } from '../shared/windowParts';
import type { Flash } from '../shared/flash';
import { loadLiveConfig, type LiveCatalogueEntry } from '../liveconfig';
import { launcherUpdate } from '../update';
import { startCatalogueRetries } from './catalogueRetries';
import { createGamesApi, type GamesApi } from './logic/gamesApi';
import { createGamesPartActions, type GamesWindowState } from './gamesPart';
import { shownTitle } from './logic/types';
import { installConfirmRequest } from './screens/installConfirm';
import { folderQuestion } from '../components/FolderQuestion';

export interface GamesWiring {
  notify(kind: string, tk: string, enabled: boolean, arg?: string | number): void;
  flash: Flash;
  setInstallError(text: string | null): void;
  setConfirm(request: ConfirmRequest | null): void;
  settings: Settings;
}

export function useGamesApi(store: PartStore<GamesWindowState>, wiring: GamesWiring) {
  const now = useRef(wiring);
  now.current = wiring;
  const [gamesApi] = useState<GamesApi>(() =>
    createGamesApi({
      store: { get: () => store.get(), update: (change) => store.update((s) => ({ ...s, ...change(s) })) },
      feedback: {
        notify: (...args) => now.current.notify(...args),
        notifySetting: (key) => now.current.settings[key] !== false,
        flash: (message, icon, colour) => now.current.flash(message, icon, colour),
        setInstallError: (text) => now.current.setInstallError(text),
      },
      checkBeforePlay: async () => {
        const check = await launcherUpdate.checkBeforePlay();
        return check.go ? null : check.message;
      },
      loadLiveConfig: (id, m) => loadLiveConfig(id, m as LiveCatalogueEntry | undefined),
      confirm: (question) => now.current.setConfirm(installConfirmRequest(question)),
      askFolder: (title, value, okLabel) =>
        new Promise((answer) => now.current.setConfirm(folderQuestion(title, value, okLabel, answer))),
    }),
  );

  useEffect(() => {
    const stop = gamesApi.listen();
    void gamesApi.loadCatalogue();
    const stopRetries = startCatalogueRetries(store, gamesApi.loadCatalogue);
    return () => {
      stop();
      stopRetries();
    };
  }, [gamesApi, store]);
  const syncedAt = useStoreSelector(store, (s) => s.catalogueSyncedAt);
  useEffect(() => {
    if (syncedAt !== null) void gamesApi.syncInstalledStates();
  }, [gamesApi, syncedAt]);

  const [services] = useState<GamesServices>(() => ({
    gamesApi,
    ...createGamesPartActions(store),
    titleOf: (id: string) => shownTitle(store.get(), id),
  }));
  return services;
}

/** The games area's actions, the same object for the window's whole life. */
export interface GamesServices {
  gamesApi: GamesApi;
  setTag(tag: string): void;
  setLibTab(libTab: string): void;
  /** The catalogue name of a game, else its installed record's, else its id. */
  titleOf(id: string): string;
}
