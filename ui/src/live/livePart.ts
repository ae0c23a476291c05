// The LIVE services' part of the window store: the LIVE state, the last status read and
// whether the LIVE side panel is open.
import type { LiveState, LiveStatusFields } from './logic/liveStatus';

export interface LivePart {
  live: LiveState;
  liveStatus: LiveStatusFields | null;
  liveOpen: boolean;
}

declare module '../shared/windowParts' {
  interface WindowParts {
    live: LivePart;
  }
}

export const initialLivePart = (): LivePart => ({ live: 'Ready', liveStatus: null, liveOpen: false });
