// The setup guide's choices: the streamer's path (kept in storage), the wants switched on and
// whether the wants outside the path are shown.
import { useState } from 'react';
import { STORAGE_KEYS } from '../../../shared/storageKeys';
import { readStored, writeStored } from '../../../shared/storage';
import type { OverlayConfig } from '../../config';
import { pathOf, type StreamerPath } from '../../presets';
import { readPins } from '../../workspace/logic/toolScreens';
import { initialWants, PATH_WANTS, SETUP_WANTS, type WantId } from '../logic/setupWants';

export function useSetupChoices(config: OverlayConfig) {
  const [path, setPath] = useState<StreamerPath | null>(() => pathOf(readStored(STORAGE_KEYS.streamToolsRole)));
  const [wants, setWants] = useState<Set<WantId>>(() => initialWants(config, readPins(readStored(STORAGE_KEYS.streamToolsBasic))));
  const [showRest, setShowRest] = useState(false);

  const choose = (next: StreamerPath) => {
    // The path already chosen: the wants as switched stay.
    if (path?.id === next.id) return;
    writeStored(STORAGE_KEYS.streamToolsRole, next.id);
    setPath(next);
    setShowRest(false);
    setWants(new Set(PATH_WANTS[next.id]));
  };
  const toggle = (id: WantId) =>
    setWants((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const toggleRest = () => setShowRest((shown) => !shown);
  const shownWants = SETUP_WANTS.filter((want) => showRest || (path !== null && PATH_WANTS[path.id].includes(want.id)));
  return { path, wants, showRest, shownWants, choose, toggle, toggleRest };
}

export type SetupChoices = ReturnType<typeof useSetupChoices>;
