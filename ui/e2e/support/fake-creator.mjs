// The creator backend as the page reaches it through the shell: answers of
// creator_connect, creator_request (by method and path), creator_apply and
// creator_set_language, for the fake shell bridge. Every answer is
//   { value }            the command's answer (a status, or { status, body } for a request)
//   { reject: 'text' }   the command fails with that sentence
// and a route may hold a list of answers, used in order, its last one repeating.
//   creatorBridge({ connect, routes, apply })  → the fake bridge's answers for the creator commands

export const CONNECTED = { connected: true, has_key: true, key_error: null, not_agency: false };
export const CONNECTED_NO_KEY = { connected: true, has_key: false, key_error: 'no application key (503)', not_agency: false };
export const NOT_AGENCY = { connected: true, has_key: false, key_error: 'not_agency', not_agency: true };
/** A connection outside the agency that still holds a key of its own: the join pane's form can be sent. */
export const NOT_AGENCY_KEYED = { connected: true, has_key: true, key_error: null, not_agency: true };

/** A 2xx answer with the body { success: true, data }. */
export const okData = (data, extra = {}) => ({ value: { status: 200, body: { success: true, data, ...extra } } });
export const answerOf = (status, body) => ({ value: { status, body } });

export const SESSION_MEMBER = {
  method: 'phone', tier: 'member', displayName: 'Lina Haddad', phone: '+966501234567', avatarUrl: null,
  sessionToken: 'creator-session-token', signedInAt: '2026-01-05T08:00:00.000Z', tiktokUsername: 'linalive',
  tiktokNickname: 'Lina LIVE', tiktokAvatarUrl: null,
};
export const SESSION_NON_MEMBER = { ...SESSION_MEMBER, tier: 'registered', displayName: 'Sam Rivers', phone: '' };

export const STATS = {
  displayName: 'Lina Haddad', username: 'linalive', avatarUrl: null, ttIsLive: true, level: 2, diamonds: 64200,
  diamondTarget: 100000, pkMatches: 14, totalCoins: 1850, networkViolationDq: false, tierBonus: { pays: true, rankUpAt: 100000 },
};

export const BALANCE = {
  points: 320, coins: 1850, live_streak: 5, next_streak_milestone: 7, next_streak_bonus: 150, daily_zp: 120, daily_cap: 300,
  weekly_zp: 640, weekly_cap: 1500, network_violation_dq: false,
  monthly: [
    { month: '2026-01-01', hours: 28, days: 12, diamonds: 64200, pk: 14 },
    { month: '2025-12-01', hours: 46, days: 19, diamonds: 121800, pk: 22 },
    { month: '2025-11-01', hours: 41, days: 18, diamonds: 98400, pk: 19 },
    { month: '2025-10-01', hours: 18, days: 9, diamonds: 31200, pk: 4 },
  ],
  coins_history: [
    { month: '2026-01', coinsDue: 1850, isPaid: false, nextLevel: 3, needHours: 40, needDays: 15, hours: 28, days: 12, shortHours: 12,
      shortDays: 3, reason: 'level_gap', nextPct: 62 },
    { month: '2025-12', coinsDue: 2400, isPaid: true },
    { month: '2025-11', coinsDue: 1200, isPaid: true },
  ],
};

export const AGENCY_CAMPAIGNS = [
  { id: 1, titleEn: 'Winter Nights', titleAr: 'ليالي الشتاء', subtitleEn: 'Stream 10 evenings this month and share a 50,000-coin pool.',
    subtitleAr: 'ابثّ 10 أمسيات هذا الشهر وشارك في جائزة 50,000 عملة.', signupUrl: 'https://zolvex.example/winter' },
  { id: 2, titleEn: 'New creator week', titleAr: 'أسبوع المبدعين الجدد', subtitleEn: 'Bring a friend: both of you get 500 points.',
    subtitleAr: 'ادعُ صديقًا: تحصلان معًا على 500 نقطة.', learnMoreUrl: 'https://zolvex.example/new' },
  { id: 3, titleEn: 'PK league', titleAr: 'دوري PK', subtitleEn: 'Eight weeks of PK battles.', subtitleAr: 'ثمانية أسابيع من معارك PK.',
    signupUrl: 'file:///etc/passwd' },
];

const T0 = Math.floor(Date.UTC(2026, 0, 5, 9) / 1000);
export const TIKTOK_CAMPAIGNS = {
  rewardZp: 250,
  campaigns: [
    { id: 'c1', name: 'Winter Gifting Challenge', status: 'ongoing', joined: true, color: '#3FBF7F', regions: ['sa', 'ae'],
      tiers: [{ a: 1 }, { a: 2 }, { a: 3 }], startTs: T0 - 9 * 86400, endTs: T0 + 12 * 86400,
      rewards: [{ name: 'Winter badge', type: 'badge' }, { type: 'banner' }, {}], missions: ['Go LIVE 5 days a week', ' '],
      rank: 38, score: 18450, participants: 1204, eligible: 312, joinUrl: 'https://www.tiktok.com/live/campaign/winter' },
    { id: 'c2', name: '', status: 'upcoming', color: '#000000', regions: [], tiers: [4], startTs: T0 + 14 * 86400, endTs: T0 + 20 * 86400,
      registrationEndTs: T0 + 10 * 86400, rewards: [], missions: [] },
    { id: 'c3', name: 'Autumn PK Cup', status: 'finished', joined: true, rewardedAt: T0 - 20 * 86400, color: 'nope', tiers: [] },
  ],
};

export const CATALOG = [
  { id: 101, cost: 500, coins: 0, color: '#5B7FE0', titleEn: 'Profile boost', titleAr: 'تعزيز الملف', descEn: 'Suggested to more viewers for a day.',
    descAr: 'يُقترح بثّك على مشاهدين أكثر ليوم.' },
  { id: 102, cost: 300, coins: 30, color: 'gold', titleEn: '30 TikTok coins', titleAr: '30 عملة TikTok', descEn: 'Sent within a day.',
    descAr: 'تُرسل خلال يوم.' },
];

export const HISTORY = [
  { zp: 120, type: 'earn', label_en: 'LIVE streak day 5', label_ar: 'اليوم الخامس من السلسلة', date: '2026-01-05 07:00:00' },
  { zp: -500, type: 'spend', label_en: 'Redeemed: Profile boost', label_ar: 'استبدال: تعزيز الملف', date: '2025-12-30 12:00:00' },
  { zp: 0, type: 'info', date: '2025-12-20 12:00:00' },
];

/** Every route the home, campaigns and rewards panes read, answered happily. */
export const HAPPY_ROUTES = {
  'GET /creators/stats.php': okData(STATS),
  'POST /points/sync.php': okData({ synced: true }),
  'GET /points/balance.php': okData(BALANCE),
  'GET /events/current.php': answerOf(200, { success: true, events: AGENCY_CAMPAIGNS }),
  'GET /campaigns/index.php': okData(TIKTOK_CAMPAIGNS),
  'GET /points/catalog.php': okData(CATALOG),
  'POST /points/redeem.php': okData({ id: 'r1' }, { replayed: false }),
  'GET /points/history.php': okData(HISTORY),
  'GET /applications/status.php': okData(null),
};

const NOW = Math.floor(Date.UTC(2026, 0, 5, 9) / 1000);
const LONG_BODY = 'The winter payout is on its way.\nEvery creator who streamed at least 12 days in December gets the bonus with the January payout. '
  + 'Check your monthly figures on the home tab: the days count from your first LIVE of the day, and a LIVE that crosses midnight counts for the day it started. '
  + 'Questions? Ask the assistant, or open an appeal if something looks wrong.';

export const ANNOUNCEMENTS = [
  { id: 11, title: 'Winter payout dates', titleAr: 'مواعيد دفعة الشتاء', body: LONG_BODY, bodyAr: 'دفعة الشتاء في الطريق.\nكل مبدع بثّ 12 يومًا على الأقل في ديسمبر يحصل على المكافأة مع دفعة يناير.',
    isPinned: true, popup: true, seen: false, createdAt: '2026-01-04 10:00:00', linkUrl: 'https://zolvex.example/payouts' },
  { id: 12, title: 'How PK matches work', body: 'A short video about booking PK windows.', mediaUrl: 'https://zolvex.example/pk.mp4', mediaType: 'video',
    isPinned: false, popup: false, seen: true, createdAt: '2026-01-02 09:00:00' },
  { id: 13, title: 'New gifts this month', body: 'Three new gifts arrived.', popup: true, seen: true, createdAt: '2025-12-28 09:00:00' },
];

export const NOTIFICATIONS = {
  unread: 1,
  items: [
    { id: 201, title: 'Your December coins were paid', body: '1,850 coins are on their way.', icon: 'payments', readAt: null, createdAt: '2026-01-04 12:00:00' },
    { id: 202, title: 'Appeal answered', body: 'We replied to your LIVE ban appeal.', icon: 'gavel', readAt: '2026-01-03 10:00:00', createdAt: '2026-01-03 09:00:00' },
    { id: 203, title: 'Welcome to Zolvex', body: 'Glad to have you.', createdAt: '2025-12-01 09:00:00' },
  ],
};

export const PENALTIES = [
  { id: 301, punishType: 1, punishedAt: NOW - 2 * 86400, recoverAt: NOW + 30 * 60, inEffect: true, permanent: false, zpCharged: 120, costRefunded: false,
    capPointsLost: -40, appealStatus: 0, bucket: 'agency', policyReason: 'Minor safety', categories: ['LIVE', 'Safety'], forfeitsMonth: true,
    agencyAppealable: true },
  { id: 302, punishType: 3, punishedAt: NOW - 86400, recoverAt: NOW + 25 * 3600, inEffect: true, permanent: true, zpCharged: 0, appealStatus: 3,
    bucket: 'age', policyReason: 'Age check' },
  { id: 303, punishType: 13, punishedAt: NOW - 20 * 86400, recoverAt: NOW - 10 * 86400, inEffect: false, zpCharged: 60, costRefunded: true,
    appealStatus: 2, bucket: 'appeal', appealId: 401 },
  { id: 304, punishType: 10, punishedAt: NOW - 40 * 86400, recoverAt: NOW - 30 * 86400, inEffect: false, appealStatus: 5, bucket: 'guideline' },
  { id: 305, punishType: 7, punishedAt: NOW - 3 * 86400, recoverAt: NOW + 5 * 86400, inEffect: true, appealStatus: 0, agencyAppealable: false },
];

export const TICKETS = [
  { id: 401, category: 'live_ban', description: 'My LIVE was stopped while I was only talking with my viewers about the match schedule for the weekend.',
    status: 'under_review', createdAt: '2026-01-03 08:00:00', updatedAt: '2026-01-04 16:00:00', unreadCreator: true,
    messages: [
      { id: 1, sender: 'creator', message: 'My LIVE was stopped.\nI was only talking.', createdAt: '2026-01-03 08:00:00' },
      { id: 2, sender: 'agency', message: 'We sent it to TikTok.\nExpect an answer within two days.', createdAt: '2026-01-04 16:00:00' },
    ] },
  { id: 402, category: 'account_ban', description: 'Account suspended after a report.', status: 'denied', denialReason: 'TikTok kept the suspension.',
    createdAt: '2025-12-10 08:00:00', messages: [] },
];

export const REFERRALS = {
  items: [
    { id: 501, username: 'nora.sings', reasonText: 'Strong LIVE hours', status: 'awarded', createdAt: '2025-12-01 09:00:00', stars: 4, awardedZp: 300, awardedCoins: 150 },
    { id: 502, username: 'omar_plays', note: 'Checking the region', status: 'pending_eligibility', createdAt: '2026-01-03 09:00:00',
      evalDueAt: '2026-01-07 09:00:00', qualityDueAt: '2026-02-03 09:00:00' },
    { id: 503, username: 'late.night', status: 'not_eligible', reasonText: 'Already with another agency', createdAt: '2025-12-20 09:00:00' },
  ],
  totalEarned: 300, totalEarnedCoins: 150, maxReward: 1000, maxRewardCoins: 500, maintenance: false,
};

export const MATCHES = [
  { id: 601, scheduledDate: '2026-01-10', scheduledTimeFrom: '20:00', scheduledTimeTo: '21:00', timezone: 'Asia/Riyadh', status: 'pending' },
  { id: 602, scheduledDate: '2026-01-12', scheduledTimeFrom: '19:00', scheduledTimeTo: '20:30', timezone: 'Asia/Riyadh', status: 'approved',
    adminNote: 'Paired with @nora.sings' },
  { id: 603, scheduledDate: '2025-12-20', scheduledTimeFrom: '21:00', scheduledTimeTo: '22:00', timezone: 'Asia/Riyadh', status: 'completed' },
];

export const LINK_PAGE = {
  eligible: true, url: 'https://zolvex.example/p/linalive', published: true, name: 'Lina LIVE', slug: 'linalive', avatarUrl: null,
  links: [
    { platform: 'tiktok', account: 'linalive', url: 'https://www.tiktok.com/@linalive' },
    { platform: 'instagram', account: 'lina.live', url: 'https://instagram.com/lina.live' },
  ],
  platforms: [
    { key: 'tiktok', name: 'TikTok', label: 'tiktok.com/@', auto: true },
    { key: 'instagram', name: 'Instagram', label: 'instagram.com/' },
    { key: 'youtube', name: 'YouTube', label: 'youtube.com/@' },
  ],
};

export const COACH_REPLY = 'You are 36,000 diamonds from level 3.\n\n\n[[STATS]]{"zp": "120", "coins": 5}[[/STATS]]\n'
  + '[[GUIDE]][{"target": "rewards", "tip": "Redeem the boost before Friday."}][[/GUIDE]]\n[[ACTIONS]]["redeem", "fly_away"][[/ACTIONS]]';

export const COACH_THREAD = [
  { id: 7, role: 'user', content: 'When is my next payout?' },
  { id: 8, role: 'assistant', content: 'On the 11th, with your December coins.\n[[ACTIONS]]["activity_history"][[/ACTIONS]]' },
];

/** Every route of the news, appeals, referrals and promote panes and the assistant, answered happily. */
export const MORE_ROUTES = {
  'GET /announcements/index.php': okData(ANNOUNCEMENTS),
  'POST /announcements/seen.php': okData(null),
  'GET /notifications/list.php': okData(NOTIFICATIONS),
  'POST /notifications/mark.php': okData(null),
  'GET /appeals/index.php': answerOf(200, { success: true, data: TICKETS, penalties: PENALTIES }),
  'POST /appeals/index.php': okData({ id: 403 }),
  'GET /referrals/list.php': okData(REFERRALS),
  'POST /referrals/submit.php': okData({ username: 'some.user' }),
  'GET /matches/index.php': okData(MATCHES),
  'POST /matches/index.php': okData({ scheduledDate: '2026-01-20' }, { replayed: false }),
  'GET /links/me.php': answerOf(200, LINK_PAGE),
  'POST /links/save.php': answerOf(200, LINK_PAGE),
  'GET /ai_assistant.php': answerOf(200, { success: true, last: { id: 8, role: 'assistant' }, nudge: 'You are two LIVE days from this month’s bonus.', messages: COACH_THREAD }),
  'POST /ai_assistant.php': answerOf(200, { success: true, reply: COACH_REPLY }),
};
