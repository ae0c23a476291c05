// The streamer paths the setup guide stores as the role, and the packs each one suits.
import type { TextKey } from '../../../i18n/translator';
import type { PresetPack } from './packBuilders';

export interface StreamerPath {
  id: 'zolvex' | 'pc' | 'pk' | 'talk' | 'sing';
  icon: string;
  title: TextKey;
  text: TextKey;
  suits: readonly string[];
}

export const STREAMER_PATHS: readonly StreamerPath[] = [
  { id: 'zolvex', icon: 'sports_esports', title: 'pathZolvex', text: 'pathZolvexText', suits: ['first_stream', 'boss_fight'] },
  {
    id: 'pc', icon: 'keyboard', title: 'pathPc', text: 'pathPcText',
    suits: ['chat_controls_me', 'gift_war', 'game_minecraft', 'game_gta5', 'game_fortnite', 'game_racing'],
  },
  { id: 'pk', icon: 'bolt', title: 'pathPk', text: 'pathPkText', suits: ['pk_battle', 'gift_war', 'first_stream'] },
  { id: 'talk', icon: 'forum', title: 'pathTalk', text: 'pathTalkText', suits: ['just_chatting', 'first_stream'] },
  { id: 'sing', icon: 'mic', title: 'pathSing', text: 'pathSingText', suits: ['singing', 'first_stream'] },
];

/** The stored role as a path; anything else is none. */
export const pathOf = (role: string | null): StreamerPath | null => STREAMER_PATHS.find((path) => path.id === role) ?? null;

export const suitsPath = (pack: PresetPack, path: StreamerPath | null) => path !== null && path.suits.includes(pack.id);

/** The packs that suit the path first, each group in the list's own order. */
export function orderForPath(packs: readonly PresetPack[], path: StreamerPath | null): PresetPack[] {
  return [...packs.filter((p) => suitsPath(p, path)), ...packs.filter((p) => !suitsPath(p, path))];
}
