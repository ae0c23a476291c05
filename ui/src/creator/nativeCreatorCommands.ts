// The creator commands of the desktop shell, as the access layer takes them.
import { creatorApply, creatorConnect, creatorDisconnect, creatorRequest, creatorSetLanguage } from '../native/commandCalls';
import { isDesktopApp } from '../native/invoke';
import type { CreatorCommands } from './logic/creatorApi';

export const NATIVE_CREATOR_COMMANDS: CreatorCommands = {
  inApp: isDesktopApp,
  request: creatorRequest,
  connect: creatorConnect,
  apply: creatorApply,
  setLanguage: creatorSetLanguage,
  disconnect: creatorDisconnect,
};
