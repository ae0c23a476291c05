// What the rest of the page uses of the creator area: the connection around
// the main window, its part of the window store, and the assistant's chunk. The creator page itself is a
// later chunk, loaded by the frame.
import { laterScreen } from '../shared/laterScreen';

export {
  CreatorConnectionProvider, useCreatorConnection, isAgencyMember, type CreatorConnectionState,
} from './CreatorConnection';
export { initialCreatorPart, type CreatorPart } from './creatorPart';
export type { CreatorStatus } from './logic/creatorApi';

/** The AI assistant, a chunk of its own fetched once the connection holds a key. */
export const creatorAssistant = laterScreen(() => import('./screens/CreatorAssistant').then((m) => m.CreatorAssistant));
