// The creator area's part of the window store: whether the signed-in account is an agency
// member, the creator connection's status, state and refusal, and the UI language the
// creator calls carry. The connection in CreatorConnection.tsx writes it; the creator page
// and the assistant's placement pick what they show.
import { EMPTY_CREATOR_STATUS, type CreatorStatus } from './logic/creatorApi';

export type CreatorConnectionPhase = 'connecting' | 'ready' | 'refused';

export interface CreatorPart {
  agency: boolean;
  status: CreatorStatus;
  state: CreatorConnectionPhase;
  refusal: string | null;
  language: string;
}

declare module '../shared/windowParts' {
  interface WindowParts {
    creator: CreatorPart;
  }
}

export const initialCreatorPart = (): CreatorPart => ({
  agency: false, status: EMPTY_CREATOR_STATUS, state: 'ready', refusal: null, language: 'en',
});
