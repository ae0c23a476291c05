// The window store's parts, one line each: the name an area declared in `WindowParts`
// (shared/windowParts.ts) and its initial state, created once. The type check asks for a
// line for every declared part; an area that keeps state adds its line here.
import { initialCreatorPart } from '../creator/creatorPart';
import { initialGamesPart } from '../games/gamesPart';
import { initialKeyActionsPart } from '../keyactions/keyActionsPart';
import { initialLivePart } from '../live';
import { initialLiveEditorPart } from '../liveconfig';
import { initialRepairPart } from '../repair';
import { initialSettingsPart } from '../settings';
import type { WindowParts } from '../shared/windowParts';
import { initialToolsPart } from '../streamtools';
import { initialFramePart } from './framePart';

export const initialWindowParts = (): WindowParts => ({
  creator: initialCreatorPart(),
  frame: initialFramePart(),
  games: initialGamesPart(),
  keyActions: initialKeyActionsPart(),
  live: initialLivePart(),
  liveEditor: initialLiveEditorPart(),
  repair: initialRepairPart(),
  settings: initialSettingsPart(),
  tools: initialToolsPart(),
});
