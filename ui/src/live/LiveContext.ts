// The LIVE supervision of the window for the components that show or act on it.
import { createContext, useContext } from 'react';
import type { LiveSupervision } from './useLiveSupervision';

export const LiveContext = createContext<LiveSupervision | null>(null);

/** The LIVE state, status and actions. */
export function useLive(): LiveSupervision {
  const live = useContext(LiveContext);
  if (!live) throw new Error('useLive outside the window');
  return live;
}
