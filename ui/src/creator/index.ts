// What the rest of the page uses of the creator area: the connection around
// the main window. The creator page itself is a later chunk, loaded by the frame.
export {
  CreatorConnectionProvider, useCreatorConnection, useCreatorLanguage, isAgencyMember, type CreatorConnectionState,
} from './CreatorConnection';
export type { CreatorStatus } from './logic/creatorApi';
