// The creator access layer handed to the creator page and its panes; the
// shell's commands unless a provider gives another.
import { createContext, useContext } from 'react';
import { makeCreatorApi, type CreatorApi } from './logic/creatorApi';
import { NATIVE_CREATOR_COMMANDS } from './nativeCreatorCommands';

const CreatorApiContext = createContext<CreatorApi>(makeCreatorApi(NATIVE_CREATOR_COMMANDS));

export const CreatorApiProvider = CreatorApiContext.Provider;

export function useCreatorApi(): CreatorApi {
  return useContext(CreatorApiContext);
}
