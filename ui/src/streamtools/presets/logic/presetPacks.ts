// The seven built-in preset packs, in their order.
import {
  celebrate,
  chatCommand,
  chatContains,
  follow,
  giftMin,
  likeMilestone,
  moveCounter,
  packRule,
  packWidget,
  pair,
  pressKeys,
  say,
  share,
  showText,
  subscribe,
  type PresetPack,
} from './packBuilders';

const WHITE = '#ffffff';
const GOLD = '#ffc84a';

const firstStream: PresetPack = {
  id: 'first_stream',
  icon: 'auto_awesome',
  isGameProfile: false,
  name: pair('First Stream', 'البث الأول'),
  summary: pair('A safe, ready-made setup for your very first stream.', 'إعداد آمن وجاهز لبثّك الأول على الإطلاق.'),
  detail: pair(
    'Four friendly rules: a thank-you with fireworks for every gift worth 100 diamonds or more, hearts for a new follower, confetti for a subscriber and a cheer every 1,000 likes. Nothing presses keys and nothing speaks, so it is safe to leave on while you learn the rest.',
    'أربع قواعد ودودة: شكر مع ألعاب نارية لكل هدية قيمتها 100 ماسة أو أكثر، وقلوب لكل متابع جديد، وقصاصات ملونة لكل مشترك، وتهنئة كل 1000 إعجاب. لا شيء يضغط المفاتيح ولا شيء يتكلم، لذا يمكنك تركه يعمل بينما تتعلم الباقي.',
  ),
  requiresTargetProcess: false,
  rules: [
    { slug: 'gift', rule: packRule('First Stream · Gift', giftMin(100), {
      text: showText(pair('{name} sent a gift — thank you! 🎁', '{name} أرسل هدية — شكرًا لك! 🎁'), 4, WHITE, 42),
      effect: celebrate('fireworks', 3, 3),
    }, 2000) },
    { slug: 'follow', rule: packRule('First Stream · Follow', follow, {
      text: showText(pair('{name} just followed!', '{name} تابعك للتو!'), 3.5, WHITE, 40),
      effect: celebrate('hearts', 2.5, 2),
    }, 1500) },
    { slug: 'subscribe', rule: packRule('First Stream · Subscribe', subscribe, {
      text: showText(pair('{name} subscribed — welcome to the fam!', '{name} اشترك — أهلًا بك في العائلة!'), 4, WHITE, 42),
      effect: celebrate('confetti', 3, 3),
    }, 2000) },
    { slug: 'likes', rule: packRule('First Stream · Like milestone', likeMilestone(1000), {
      text: showText(pair('{count} likes and counting!', '{count} إعجاب والعدد يزداد!'), 3, WHITE, 38),
      effect: celebrate('confetti_streamers', 2.5, 2),
    }, 5000) },
  ],
};

const giftWar: PresetPack = {
  id: 'gift_war',
  icon: 'local_fire_department',
  isGameProfile: false,
  name: pair('Gift War', 'حرب الهدايا'),
  summary: pair('Escalating effects as gifts stack — bigger gifts, bigger show.', 'تأثيرات تتصاعد مع تراكم الهدايا — هدية أكبر، عرض أكبر.'),
  detail: pair(
    'Four tiers at 100, 1,000, 5,000 and 10,000 diamonds. Each tier shows a bigger line and a bigger full-screen effect, and the top two also say the gifter\'s name out loud. A gift fires every tier it reaches, so a 10,000-diamond gift sets off the whole ladder.',
    'أربع درجات عند 100 و1000 و5000 و10000 ماسة. كل درجة تعرض سطرًا أكبر وتأثيرًا أكبر على الشاشة كلها، وأعلى درجتين تنطقان اسم المُهدي بصوت عالٍ. الهدية تُطلق كل درجة تبلغها، لذا هدية بـ 10000 ماسة تُشعل السلّم كله.',
  ),
  requiresTargetProcess: false,
  rules: [
    { slug: 'tier1', rule: packRule('Gift War · Tier 1', giftMin(100), {
      text: showText(pair('{name} lands a hit! 💥', '{name} يسدّد ضربة! 💥'), 2.2, WHITE, 32),
      effect: celebrate('fireworks_crackle', 2, 2),
    }, 1500) },
    { slug: 'tier2', rule: packRule('Gift War · Tier 2', giftMin(1000), {
      text: showText(pair('{name} opens fire with {gift}!', '{name} يفتح النار بـ {gift}!'), 2.8, GOLD, 36),
      effect: celebrate('confetti_cannon', 3, 3),
    }, 2500) },
    { slug: 'tier3', rule: packRule('Gift War · Tier 3', giftMin(5000), {
      text: showText(pair('{name} sends {diamonds} diamonds into battle!', '{name} يرسل {diamonds} ماسة إلى المعركة!'), 3.5, '#8AA6E8', 40),
      effect: celebrate('coins_converge', 4, 4),
      tts: say(pair('{name} is going all in!', '{name} يراهن بكل شيء!')),
    }, 3500) },
    { slug: 'tier4', rule: packRule('Gift War · Tier 4', giftMin(10000), {
      text: showText(pair('{name} ends the war with {gift}!!', '{name} ينهي الحرب بـ {gift}!!'), 5, '#ff2d55', 48),
      effect: celebrate('coins_hero', 5, 5),
      tts: say(pair('{name} just won the gift war!', '{name} فاز للتو بحرب الهدايا!')),
    }, 5000) },
  ],
};

const PK_SCORE = 'preset_pk_battle_w_score';
const pkBattle: PresetPack = {
  id: 'pk_battle',
  icon: 'swords',
  isGameProfile: false,
  name: pair('PK Battle', 'معركة PK'),
  summary: pair('A five-minute clock, a gift count, and the room told who is carrying you.', 'ساعة لخمس دقائق، وعدّاد للهدايا، والجمهور يعرف من يحملك.'),
  detail: pair(
    'Puts a five-minute battle clock, a counter of the gifts in this battle and a "Carrying us" board on your scene. Every gift moves the counter by one; gifts of 100, 1,000 and 10,000 diamonds add a push, a surge and a finisher on screen, the bigger two with a spoken shout-out.',
    'يضع على مشهدك ساعة معركة لخمس دقائق، وعدّادًا لهدايا هذه المعركة، ولوحة "يحملوننا". كل هدية تزيد العدّاد واحدًا؛ وهدايا 100 و1000 و10000 ماسة تضيف دفعة واندفاعة وضربة قاضية على الشاشة، والأكبر منها مع تحية منطوقة.',
  ),
  requiresTargetProcess: false,
  widgets: [
    { slug: 'clock', widget: packWidget('countdown', 'Battle clock', { x: 390, y: 120, w: 300, h: 120 }, {
      startSeconds: 300, autoStart: true, title: pair('Battle ends in', 'تنتهي المعركة خلال'), finished: pair('TIME!', 'انتهى الوقت!'),
      showTitle: true, maxSeconds: 3600, fontSize: 44, textColor: WHITE, accent: '#ff2d55',
    }) },
    { slug: 'score', widget: packWidget('counter', 'Battle coins', { x: 390, y: 250, w: 300, h: 110 }, {
      start: 0, title: pair('Gifts this battle', 'هدايا هذه المعركة'), showTitle: true, fontSize: 40, textColor: WHITE, accent: GOLD,
    }) },
    { slug: 'carrying', widget: packWidget('leaderboard', 'Who is carrying', { x: 60, y: 1320, w: 420, h: 260 }, {
      metric: 'gift_diamonds', size: 3, title: pair('Carrying us', 'يحملوننا'), showAvatar: true, showValue: true, padRows: true,
      fontSize: 24, accent: GOLD, textColor: WHITE,
    }) },
  ],
  rules: [
    { slug: 'counted', rule: packRule('PK · Count the gifts', giftMin(1), { counter: moveCounter(PK_SCORE, 1) }) },
    { slug: 'push', rule: packRule('PK · Push', giftMin(100), {
      text: showText(pair('{name} pushes us ahead!', '{name} يدفعنا إلى الأمام!'), 2.4, WHITE, 34),
      effect: celebrate('confetti_poppers', 2.2, 2),
    }, 1500) },
    { slug: 'surge', rule: packRule('PK · Surge', giftMin(1000), {
      text: showText(pair('{name} sends {diamonds}! We are ahead!', '{name} يرسل {diamonds}! نحن في المقدمة!'), 3.2, GOLD, 40),
      effect: celebrate('coins_converge', 3.2, 4),
      tts: say(pair('{name} is carrying this battle', '{name} يحمل هذه المعركة')),
    }, 3000) },
    { slug: 'finisher', rule: packRule('PK · Finisher', giftMin(10000), {
      text: showText(pair('{name} ENDS IT with {gift}!!', '{name} يحسمها بـ {gift}!!'), 5, '#ff2d55', 50),
      effect: celebrate('coins_hero', 5, 5),
      tts: say(pair('{name} just won us the battle!', '{name} ربح لنا المعركة للتو!')),
    }, 5000) },
  ],
};

const BOSS_HP = 'preset_boss_fight_w_hp';
const bossFight: PresetPack = {
  id: 'boss_fight',
  icon: 'shield',
  isGameProfile: false,
  name: pair('Boss Fight', 'قتال الزعيم'),
  summary: pair('Likes chip the boss, gifts smash it — a health bar the room fights together.', 'الإعجابات تخدش الزعيم والهدايا تحطّمه — شريط صحة يقاتله الجمهور معًا.'),
  detail: pair(
    'Adds a "Boss HP" counter that starts at 100. Every 250 likes take 2 off, and gifts of 100, 1,000 and 5,000 diamonds take 3, 10 and 25. No rule fires when the counter reaches zero: celebrate the kill yourself, then set the counter back on the Widgets screen for the next boss.',
    'يضيف عدّاد "صحة الزعيم" يبدأ من 100. كل 250 إعجابًا تُنقص 2، وهدايا 100 و1000 و5000 ماسة تُنقص 3 و10 و25. لا توجد قاعدة تعمل عندما يصل العدّاد إلى الصفر: احتفل بالفوز بنفسك، ثم أعد العدّاد من شاشة العناصر للزعيم التالي.',
  ),
  requiresTargetProcess: false,
  widgets: [
    { slug: 'hp', widget: packWidget('counter', 'Boss HP', { x: 620, y: 470, w: 300, h: 140 }, {
      start: 100, title: pair('Boss HP', 'صحة الزعيم'), showTitle: true, fontSize: 44, textColor: WHITE, accent: '#c4392f',
    }) },
  ],
  rules: [
    { slug: 'likes_dmg', rule: packRule('Boss Fight · Likes chip damage', likeMilestone(250), {
      counter: moveCounter(BOSS_HP, -2),
      text: showText(pair('The boss takes chip damage from the likes!', 'الزعيم يتلقى ضررًا من الإعجابات!'), 2.2, WHITE, 26),
    }, 5000) },
    { slug: 'gift_dmg_small', rule: packRule('Boss Fight · Small hit', giftMin(100), {
      counter: moveCounter(BOSS_HP, -3),
      effect: celebrate('fireworks_crackle', 1.5, 2),
    }, 1000) },
    { slug: 'gift_dmg_big', rule: packRule('Boss Fight · Big hit', giftMin(1000), {
      counter: moveCounter(BOSS_HP, -10),
      text: showText(pair('{name} smashes the boss for massive damage!', '{name} يحطّم الزعيم بضرر هائل!'), 2.8, GOLD, 34),
      effect: celebrate('confetti_cannon', 2.5, 3),
    }, 1500) },
    { slug: 'gift_dmg_huge', rule: packRule('Boss Fight · Critical hit', giftMin(5000), {
      counter: moveCounter(BOSS_HP, -25),
      effect: celebrate('coins_hero', 4, 5),
      tts: say(pair('{name} lands a critical hit on the boss!', '{name} يسدّد ضربة حاسمة على الزعيم!')),
    }, 2000) },
  ],
};

const justChatting: PresetPack = {
  id: 'just_chatting',
  icon: 'record_voice_over',
  isGameProfile: false,
  name: pair('Just Chatting', 'دردشة فقط'),
  summary: pair('Voice-first — your chat is read aloud, the screen stays calm.', 'الصوت أولًا — تُقرأ دردشتك بصوت عالٍ وتبقى الشاشة هادئة.'),
  detail: pair(
    'Turns the voice on and has it read comments and gifts with the viewer\'s name. Four quiet rules say thank you out loud for gifts of 50 diamonds or more, follows, subscriptions and shares, with nothing flashing on screen. Removing the pack takes the rules out but leaves the voice on.',
    'يشغّل الصوت ويجعله يقرأ التعليقات والهدايا مع اسم المشاهد. أربع قواعد هادئة تقول شكرًا بصوت عالٍ للهدايا من 50 ماسة فأكثر، وللمتابعات والاشتراكات والمشاركات، دون أي وميض على الشاشة. إزالة القالب تُخرج القواعد لكنها تُبقي الصوت مفعّلًا.',
  ),
  requiresTargetProcess: false,
  ttsPatch: { enabled: true, readComments: true, readGifts: true, sayName: true },
  rules: [
    { slug: 'gift', rule: packRule('Just Chatting · Gift', giftMin(50), {
      tts: say(pair('{name} sent {diamonds} diamonds, thank you!', '{name} أرسل {diamonds} ماسة، شكرًا لك!')),
    }, 4000) },
    { slug: 'follow', rule: packRule('Just Chatting · Follow', follow, {
      tts: say(pair('{name} just followed, welcome!', '{name} تابعنا للتو، أهلًا بك!')),
    }, 2000) },
    { slug: 'subscribe', rule: packRule('Just Chatting · Subscribe', subscribe, {
      tts: say(pair('{name} subscribed, thank you so much!', '{name} اشترك، شكرًا جزيلًا!')),
    }, 2000) },
    { slug: 'share', rule: packRule('Just Chatting · Share', share, {
      tts: say(pair('{name} shared the stream!', '{name} شارك البث!')),
    }, 3000) },
  ],
};

const singing: PresetPack = {
  id: 'singing',
  icon: 'mic',
  isGameProfile: false,
  name: pair('Singing', 'الغناء'),
  summary: pair('Song requests, a dedication, and not one sound over your voice.', 'طلبات أغانٍ، وإهداء، ولا صوت واحد فوق صوتك.'),
  detail: pair(
    'Adds a "Songs requested" counter and a requests list to your scene. A gift of 100 diamonds or a comment with "song" or "request" puts the request on screen, a gift of 1,000 diamonds shows a dedication with hearts, and a follow gets a quiet thank-you line. The voice stops reading comments so nothing talks over you.',
    'يضيف إلى مشهدك عدّاد "الأغاني المطلوبة" وقائمة طلبات. هدية بـ 100 ماسة أو تعليق فيه "أغنية" أو "طلب" يضع الطلب على الشاشة، وهدية بـ 1000 ماسة تعرض إهداءً مع قلوب، والمتابعة تحصل على سطر شكر هادئ. يتوقف الصوت عن قراءة التعليقات حتى لا يتكلم شيء فوقك.',
  ),
  caveat: pair(
    'Your gift thank-yous stay silent on purpose - they appear on screen instead. If you would rather hear them between songs, the Voice screen still reads gifts out loud; it is only comments this turns off.',
    'شكر الهدايا يبقى صامتًا عن قصد - يظهر على الشاشة بدلًا من ذلك. إن كنت تفضّل سماعه بين الأغاني، فشاشة الصوت ما زالت تقرأ الهدايا بصوت عالٍ؛ هذا القالب يوقف التعليقات فقط.',
  ),
  requiresTargetProcess: false,
  ttsPatch: { readComments: false },
  widgets: [
    { slug: 'requests', widget: packWidget('counter', 'Songs requested', { x: 700, y: 120, w: 320, h: 110 }, {
      start: 0, title: pair('Songs requested', 'الأغاني المطلوبة'), showTitle: true, fontSize: 40, textColor: WHITE, accent: '#ffd76e',
    }) },
    { slug: 'requestfeed', widget: packWidget('chat', 'Requests', { x: 60, y: 1280, w: 520, h: 340 }, {
      maxRows: 6, showAvatar: false, fontSize: 24, textColor: WHITE, nameColor: '#ffd76e', fadeAfterMs: 0,
    }) },
  ],
  rules: [
    { slug: 'request-gift', rule: packRule('Singing · Request by gift', giftMin(100), {
      text: showText(pair('🎵 {name} asked for a song', '🎵 {name} طلب أغنية'), 6, WHITE, 44),
    }, 2000) },
    { slug: 'request-chat', rule: packRule('Singing · Request in chat', chatContains('!song', 'song', 'request', 'أغنية', 'طلب'), {
      text: showText(pair('🎵 {name}: {text}', '🎵 {name}: {text}'), 7, WHITE, 38),
    }, 1500) },
    { slug: 'dedication', rule: packRule('Singing · Dedication', giftMin(1000), {
      text: showText(pair('💛 This one is for {name}', '💛 هذه الأغنية لـ {name}'), 9, '#ffd76e', 56),
      effect: celebrate('hearts', 4, 2),
    }, 3000) },
    { slug: 'thanks', rule: packRule('Singing · Quiet thank you', follow, {
      text: showText(pair('Thank you for following, {name}', 'شكرًا على المتابعة يا {name}'), 5, WHITE, 36),
    }, 3000) },
  ],
};

const chatControlsMe: PresetPack = {
  id: 'chat_controls_me',
  icon: 'keyboard',
  isGameProfile: false,
  name: pair('Chat Controls Me', 'الدردشة تتحكم بي'),
  summary: pair('Chat plays the game — WASD, jump and use, typed as commands.', 'الدردشة تلعب اللعبة — WASD والقفز والاستخدام، تُكتب كأوامر.'),
  detail: pair(
    'Viewers type w, a, s or d (or forward, left, back, right) to walk, "jump" to jump and "use" to interact; a gift of 1,000 diamonds sets off six jumps in a row with fireworks. The keys go only into the program you name here: that name is the safety switch that keeps chat from typing into anything else.',
    'يكتب المشاهدون w أو a أو s أو d (أو forward وleft وback وright) للمشي، و"jump" للقفز، و"use" للتفاعل؛ وهدية بـ 1000 ماسة تُطلق ست قفزات متتالية مع ألعاب نارية. تذهب المفاتيح فقط إلى البرنامج الذي تسمّيه هنا: هذا الاسم هو مفتاح الأمان الذي يمنع الدردشة من الكتابة في أي شيء آخر.',
  ),
  caveat: pair(
    'Only reaches the game while it is the focused window — chat cannot bring it to the front for you. If your keybinds are remapped, edit each rule\'s combo to match.',
    'لا يصل إلى اللعبة إلا وهي النافذة النشطة — لا تستطيع الدردشة إحضارها إلى الأمام بدلًا منك. إن كانت مفاتيحك مُعادة التعيين، فعدّل تركيبة كل قاعدة لتطابقها.',
  ),
  requiresTargetProcess: true,
  rules: [
    { slug: 'forward', rule: packRule('Chat Controls Me · Forward (W)', chatCommand('w', '!w', 'forward'), { keys: pressKeys(['w'], 300) }) },
    { slug: 'left', rule: packRule('Chat Controls Me · Left (A)', chatCommand('a', '!a', 'left'), { keys: pressKeys(['a'], 300) }) },
    { slug: 'back', rule: packRule('Chat Controls Me · Back (S)', chatCommand('s', '!s', 'back'), { keys: pressKeys(['s'], 300) }) },
    { slug: 'right', rule: packRule('Chat Controls Me · Right (D)', chatCommand('d', '!d', 'right'), { keys: pressKeys(['d'], 300) }) },
    { slug: 'jump', rule: packRule('Chat Controls Me · Jump', chatCommand('space', '!jump', 'jump'), { keys: pressKeys(['space'], 100) }) },
    { slug: 'use', rule: packRule('Chat Controls Me · Use', chatCommand('e', '!use', 'use', 'interact'), { keys: pressKeys(['e'], 100) }) },
    { slug: 'chaos', rule: packRule('Chat Controls Me · Gift chaos', giftMin(1000), {
      keys: pressKeys(['space'], 80, 6, 120),
      effect: celebrate('fireworks', 2, 3),
    }, 2000) },
  ],
};

export const PRESET_PACKS: readonly PresetPack[] = [firstStream, giftWar, pkBattle, bossFight, justChatting, singing, chatControlsMe];
