import type { DictionaryFamilies } from '../dictionary';
import { ACCOUNT } from './account';
import { BASE } from './base';
import { CREATOR } from './creator';
import { EFFECT_TEXTS } from './effectTexts';
import { GAME_DESCRIPTIONS } from './gameDescriptions';
import { PATCH } from './patch';
import { STREAM_TOOLS } from './streamTools';

export const DICTIONARY_FAMILIES: DictionaryFamilies = {
  base: BASE,
  account: ACCOUNT,
  patch: PATCH,
  streamTools: STREAM_TOOLS,
  creator: CREATOR,
  effectTexts: EFFECT_TEXTS,
  gameDescriptions: GAME_DESCRIPTIONS,
};
