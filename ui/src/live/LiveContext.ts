// The LIVE services' actions of the window for the components that act on them; what they
// show they pick from the window store's `live` part.
import { createContext, useContext } from 'react';
import type { LiveActions } from './useLiveSupervision';

export const LiveContext = createContext<LiveActions | null>(null);

/** The LIVE actions. */
export function useLiveActions(): LiveActions {
  const live = useContext(LiveContext);
  if (!live) throw new Error('useLiveActions outside the window');
  return live;
}
