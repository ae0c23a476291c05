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
