// TikTok's gift list as the gift picker shows it: the list in memory at once when there is
// one, loaded (memory, cache, then the game host) on opening and again on "Try again".
import { useEffect, useState } from 'react';
import { giftListNow, loadGiftList } from './giftList';
import type { GiftListEntry } from './logic/giftSearch';

export interface GiftListLoad {
  /** The list, or null while it loads (and after a failed load). */
  list: GiftListEntry[] | null;
  failed: boolean;
  retry(): void;
}

export function useGiftListLoad(): GiftListLoad {
  const [list, setList] = useState<GiftListEntry[] | null>(() => giftListNow());
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    let live = true;
    void loadGiftList().then((loaded) => {
      if (!live) return;
      setList(loaded);
      setFailed(loaded === null);
    });
    return () => {
      live = false;
    };
  }, [attempt]);

  const retry = () => {
    setFailed(false);
    setAttempt((n) => n + 1);
  };
  return { list, failed, retry };
}
