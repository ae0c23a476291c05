// The four game profiles: chat commands and big gifts turned into key presses in games that
// have no integration of their own. Each becomes a pack "game_<id>".
import type { Trigger } from '../../config';
import { chatCommand, giftMin, packRule, pair, pressKeys, type PackText, type PresetPack } from './packBuilders';

interface Mapping {
  slug: string;
  label: PackText;
  trigger: Trigger;
  combo: string[];
  holdMs: number;
  repeat?: number;
  gapMs?: number;
}

interface GameProfile {
  id: string;
  icon: string;
  name: PackText;
  processName: string;
  summary: PackText;
  detail: PackText;
  caveat: PackText;
  mappings: Mapping[];
}

const map = (slug: string, en: string, ar: string, trigger: Trigger, combo: string[], holdMs: number, repeat?: number, gapMs?: number): Mapping => ({
  slug, label: pair(en, ar), trigger, combo, holdMs, repeat, gapMs,
});

const FOCUS_CAVEAT = (game: string, gameAr: string) => pair(
  `Uses ${game}'s default key bindings and only reaches the game while it is the focused window. If you changed a binding, edit that rule's combo to match.`,
  `يستخدم مفاتيح ${gameAr} الافتراضية ولا يصل إلى اللعبة إلا وهي النافذة النشطة. إن غيّرت أحد المفاتيح، فعدّل تركيبة تلك القاعدة لتطابقه.`,
);

export const GAME_PROFILES: readonly GameProfile[] = [
  {
    id: 'minecraft',
    icon: 'landscape',
    name: pair('Minecraft', 'ماينكرافت'),
    processName: 'javaw',
    summary: pair('Jump, sneak, strafe and drop an item — chat plays Minecraft.', 'قفز وتسلّل وتحرّك جانبي وإسقاط غرض — الدردشة تلعب ماينكرافت.'),
    detail: pair(
      'Chat types !jump, !sneak, !left, !right or !inv; a gift of 100 diamonds drops the held item and one of 2,000 sets off a jump frenzy. Java Edition runs as javaw, which is filled in for you.',
      'تكتب الدردشة !jump أو !sneak أو !left أو !right أو !inv؛ وهدية بـ 100 ماسة تُسقط الغرض المحمول، وهدية بـ 2000 تُطلق جنون القفز. إصدار Java يعمل باسم javaw، وقد كُتب لك مسبقًا.',
    ),
    caveat: FOCUS_CAVEAT('Minecraft', 'ماينكرافت'),
    mappings: [
      map('jump', 'Jump', 'قفز', chatCommand('!jump', 'jump'), ['space'], 80),
      map('sneak', 'Sneak', 'تسلّل', chatCommand('!sneak', 'sneak', 'crouch'), ['shift'], 400),
      map('left', 'Move left', 'تحرّك يسارًا', chatCommand('!left', 'left'), ['a'], 250),
      map('right', 'Move right', 'تحرّك يمينًا', chatCommand('!right', 'right'), ['d'], 250),
      map('inventory', 'Open inventory', 'فتح المخزون', chatCommand('!inv', '!inventory', 'inventory'), ['e'], 80),
      map('drop', 'Drop held item', 'إسقاط الغرض المحمول', giftMin(100), ['q'], 80),
      map('chaos', 'Jump frenzy', 'جنون القفز', giftMin(2000), ['space'], 80, 8, 120),
    ],
  },
  {
    id: 'gta5',
    icon: 'directions_car',
    name: pair('GTA V', 'GTA V'),
    processName: 'GTA5',
    summary: pair('Horn, handbrake, sprint and a weapon wheel — chat rides along.', 'بوق وفرامل يد وركض وعجلة أسلحة — الدردشة ترافقك.'),
    detail: pair(
      'Chat types !horn, !jump, !car, !run or !weapon; a gift of 2,000 diamonds spams the horn ten times. The game runs as GTA5, which is filled in for you.',
      'تكتب الدردشة !horn أو !jump أو !car أو !run أو !weapon؛ وهدية بـ 2000 ماسة تضغط البوق عشر مرات. تعمل اللعبة باسم GTA5، وقد كُتب لك مسبقًا.',
    ),
    caveat: FOCUS_CAVEAT('GTA V', 'GTA V'),
    mappings: [
      map('horn', 'Horn', 'البوق', chatCommand('!horn', 'horn'), ['h'], 250),
      map('handbrake', 'Handbrake / jump', 'فرامل اليد / قفز', chatCommand('!jump', 'jump', '!brake'), ['space'], 500),
      map('vehicle', 'Enter / exit vehicle', 'ركوب / نزول من المركبة', chatCommand('!car', '!vehicle', 'enter'), ['f'], 80),
      map('sprint', 'Sprint', 'ركض', chatCommand('!run', 'run', 'sprint'), ['shift'], 500),
      map('weapons', 'Weapon wheel', 'عجلة الأسلحة', chatCommand('!weapon', 'weapon'), ['tab'], 200),
      map('chaos', 'Horn spam', 'بوق متواصل', giftMin(2000), ['h'], 100, 10, 100),
    ],
  },
  {
    id: 'fortnite',
    icon: 'sports_esports',
    name: pair('Fortnite', 'فورتنايت'),
    processName: 'FortniteClient-Win64-Shipping',
    summary: pair('Jump, crouch, harvest and an emote — chat drops in.', 'قفز وانحناء وجمع وحركة تعبيرية — الدردشة تهبط معك.'),
    detail: pair(
      'Chat types !jump, !crouch, !harvest or !dance; a gift of 2,000 diamonds starts a jump party. The game runs as FortniteClient-Win64-Shipping, which is filled in for you.',
      'تكتب الدردشة !jump أو !crouch أو !harvest أو !dance؛ وهدية بـ 2000 ماسة تبدأ حفلة قفز. تعمل اللعبة باسم FortniteClient-Win64-Shipping، وقد كُتب لك مسبقًا.',
    ),
    caveat: FOCUS_CAVEAT('Fortnite', 'فورتنايت'),
    mappings: [
      map('jump', 'Jump', 'قفز', chatCommand('!jump', 'jump'), ['space'], 80),
      map('crouch', 'Crouch', 'انحناء', chatCommand('!crouch', 'crouch'), ['ctrl'], 500),
      map('harvest', 'Harvest / use', 'جمع / استخدام', chatCommand('!harvest', '!use', 'use'), ['e'], 200),
      map('emote', 'Emote', 'حركة تعبيرية', chatCommand('!dance', 'dance', 'emote'), ['b'], 80),
      map('chaos', 'Jump party', 'حفلة القفز', giftMin(2000), ['space'], 80, 8, 100),
    ],
  },
  {
    id: 'racing',
    icon: 'flag_circle',
    name: pair('Racing Games', 'ألعاب السباق'),
    processName: '',
    summary: pair('Horn, handbrake, look back and a reset — generic arcade-racer defaults.', 'بوق وفرامل يد ونظرة للخلف وإعادة — إعدادات عامة لألعاب السباق.'),
    detail: pair(
      'Chat types !horn, !drift, !lookback or !reset; a gift of 2,000 diamonds sets off a drift chaos. Racing games all run under their own names, so type yours before applying.',
      'تكتب الدردشة !horn أو !drift أو !lookback أو !reset؛ وهدية بـ 2000 ماسة تُطلق فوضى الانجراف. كل ألعاب السباق تعمل بأسمائها الخاصة، لذا اكتب اسم لعبتك قبل التطبيق.',
    ),
    caveat: pair(
      'Uses keys most arcade racers share, and only reaches the game while it is the focused window. If your game uses other keys, edit each rule\'s combo to match.',
      'يستخدم مفاتيح تشترك فيها معظم ألعاب السباق، ولا يصل إلى اللعبة إلا وهي النافذة النشطة. إن كانت لعبتك تستخدم مفاتيح أخرى، فعدّل تركيبة كل قاعدة لتطابقها.',
    ),
    mappings: [
      map('horn', 'Horn', 'البوق', chatCommand('!horn', 'horn'), ['h'], 250),
      map('handbrake', 'Handbrake / drift', 'فرامل اليد / انجراف', chatCommand('!drift', '!brake', 'drift'), ['space'], 500),
      map('lookback', 'Look back', 'نظرة للخلف', chatCommand('!lookback', 'lookback'), ['c'], 400),
      map('reset', 'Reset car', 'إعادة السيارة', chatCommand('!reset', 'reset', 'flip'), ['r'], 80),
      map('chaos', 'Drift chaos', 'فوضى الانجراف', giftMin(2000), ['space'], 100, 6, 150),
    ],
  },
];

/** A profile as a pack: one keys rule per mapping, aimed at the profile's program. */
export function profilePack(profile: GameProfile): PresetPack {
  return {
    id: `game_${profile.id}`,
    icon: profile.icon,
    isGameProfile: true,
    name: profile.name,
    summary: profile.summary,
    detail: profile.detail,
    caveat: profile.caveat,
    requiresTargetProcess: profile.processName === '',
    ...(profile.processName ? { defaultTargetProcess: profile.processName } : {}),
    rules: profile.mappings.map((m) => ({
      slug: m.slug,
      rule: packRule(
        `${profile.name.en} · ${m.label.en}`,
        m.trigger,
        { keys: { ...pressKeys(m.combo, m.holdMs, m.repeat, m.gapMs), targetProcess: profile.processName } },
        m.trigger.type === 'gift_min' ? 1500 : 0,
      ),
    })),
  };
}

export const GAME_PROFILE_PACKS: readonly PresetPack[] = GAME_PROFILES.map(profilePack);
