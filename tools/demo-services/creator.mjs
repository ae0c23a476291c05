// The creator backend of the demo, on the maker's backend: the launcher's key,
// then the creator routes the dashboard reads, with a believable agency
// creator's month. Every creator call must carry the demo key (else 401);
// redemptions spend the points, land in the ledger and are replayed by their
// idempotency key; the last application is recorded and shows in the join status.
// The news, appeals, referrals, promote and assistant routes are in creator-panes.mjs.
import { demoCreatorPanesScript } from './creator-panes.mjs';

const DAY = 86_400;
export const DEMO_CREATOR_KEY = 'demo-creator-application-key';

const ok = (data, extra = {}) => ({ json: { success: true, ...(data === undefined ? {} : { data }), ...extra } });
const refused = (status, error, message) => ({ status, json: { success: false, error, ...(message ? { message } : {}) } });

/** A wide banner of the agency's campaigns, drawn here so the demo reaches nothing outside. */
function bannerSvg(from, to, title) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="900" height="300" viewBox="0 0 900 300">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="${from}"/><stop offset="1" stop-color="${to}"/></linearGradient></defs>
<rect width="900" height="300" fill="url(#g)"/><circle cx="760" cy="70" r="150" fill="#ffffff" opacity="0.09"/>
<circle cx="820" cy="260" r="90" fill="#ffffff" opacity="0.07"/>
<text x="48" y="170" font-family="sans-serif" font-size="54" font-weight="700" fill="#ffffff">${title}</text></svg>`;
}

const monthKey = (date) => `${date.getUTCFullYear()}-${String(date.getUTCMonth() + 1).padStart(2, '0')}`;
const monthsBack = (now, count) => {
  const date = new Date(now);
  date.setUTCDate(1);
  date.setUTCMonth(date.getUTCMonth() - count);
  return monthKey(date);
};

/** { script: path → answer, state } for the fake backend; baseUrl is where the backend itself is reached. */
export function demoCreatorScript({ now = () => Date.now(), baseUrl = () => '', isSession = (token) => !!token } = {}) {
  const state = {
    points: 2340,
    ledger: [],
    redemptions: new Map(), // idempotency key → the answer's data
    application: null, // the last application sent
  };
  const seconds = () => Math.floor(now() / 1000);
  const iso = (offsetDays) => new Date(now() + offsetDays * DAY * 1000).toISOString().replace('T', ' ').slice(0, 19);
  state.ledger.push(
    { id: 'l4', zp: 120, type: 'earn', label_en: 'LIVE streak day 5', label_ar: 'اليوم الخامس من السلسلة', date: iso(-0.2) },
    { id: 'l3', zp: 300, type: 'earn', label_en: 'Weekly target reached', label_ar: 'تحقّق الهدف الأسبوعي', date: iso(-2) },
    { id: 'l2', zp: -500, type: 'spend', label_en: 'Redeemed: Profile boost (24 h)', label_ar: 'استبدال: تعزيز الملف (24 ساعة)', date: iso(-6) },
    { id: 'l1', zp: 0, type: 'info', label_en: 'Points reset for the new month', label_ar: 'بدأت نقاط الشهر الجديد', date: iso(-15) },
  );

  const CATALOG = [
    { id: 101, cost: 500, coins: 0, color: '#5B7FE0', titleEn: 'Profile boost (24 h)', titleAr: 'تعزيز الملف (24 ساعة)',
      descEn: 'Your LIVE is suggested to more viewers in your region for a day.', descAr: 'يُقترح بثّك على مشاهدين أكثر في منطقتك ليوم واحد.' },
    { id: 102, cost: 1200, coins: 120, color: '#E0A33F', titleEn: '120 TikTok coins', titleAr: '120 عملة TikTok',
      descEn: 'Sent to your TikTok account within a day.', descAr: 'تُرسل إلى حسابك على TikTok خلال يوم.' },
    { id: 103, cost: 2000, coins: 0, color: '#3FBF7F', titleEn: 'PK match with a top creator', titleAr: 'مباراة PK مع مبدع مميز',
      descEn: 'We pair you with a Gold or higher creator for one PK battle.', descAr: 'نرتّب لك معركة PK مع مبدع ذهبي أو أعلى.' },
    { id: 104, cost: 6000, coins: 600, color: 'violet', titleEn: 'Ring light kit', titleAr: 'طقم إضاءة دائرية',
      descEn: 'A 26 cm ring light with a phone stand, delivered to you.', descAr: 'إضاءة دائرية 26 سم مع حامل هاتف، تصلك إلى بابك.' },
  ];

  const key = (headers) => headers['x-api-key'] === DEMO_CREATOR_KEY;
  /** A creator route: the key is checked, then the answer is built. */
  const route = (answers) => (request) => {
    if (!key(request.headers)) return refused(401, 'unauthorized', 'That key is not known here.');
    const answer = answers[request.method];
    return answer ? answer(request) : refused(405, 'method_not_allowed');
  };

  const stats = () => ({
    displayName: 'Demo Creator', username: 'democreator', avatarUrl: null, ttIsLive: false, level: 2,
    diamonds: 64200, diamondTarget: 100000, pkMatches: 14, totalCoins: 1850, networkViolationDq: false,
    tierBonus: { pays: true, rankUpAt: 100000 },
  });

  const balance = () => {
    const monthly = [0, 1, 2, 3, 4, 5].map((back, index) => ({
      month: `${monthsBack(now(), back)}-01`,
      hours: [28, 46, 41, 33, 29, 18][index], days: [12, 19, 18, 16, 14, 9][index],
      diamonds: [64200, 121800, 98400, 77100, 60300, 31200][index], pk: [14, 22, 19, 11, 9, 4][index],
    }));
    const history = [
      { month: monthsBack(now(), 0), coinsDue: 1850, isPaid: false, nextLevel: 3, needHours: 40, needDays: 15, hours: 28, days: 12,
        shortHours: 12, shortDays: 3, reason: 'level_gap', capCoins: 5000, nextPct: 62 },
      { month: monthsBack(now(), 1), coinsDue: 2400, isPaid: true },
      { month: monthsBack(now(), 2), coinsDue: 1200, isPaid: true },
      { month: monthsBack(now(), 3), coinsDue: 900, isPaid: true },
    ];
    return {
      points: state.points, coins: 1850, live_streak: 5, next_streak_milestone: 7, next_streak_bonus: 150,
      daily_zp: 120, daily_cap: 300, weekly_zp: 640, weekly_cap: 1500, network_violation_dq: false,
      monthly, coins_history: history,
    };
  };

  const events = () => [
    { id: 1, titleEn: 'Ramadan Nights', titleAr: 'ليالي رمضان', titleTr: 'Ramazan Geceleri',
      subtitleEn: 'Stream 10 evenings this month and share a 50,000-coin pool.',
      subtitleAr: 'ابثّ 10 أمسيات هذا الشهر وشارك في جائزة 50,000 عملة.',
      bannerUrl: `${baseUrl()}/demo/creator/banner-1.svg`, signupUrl: `${baseUrl()}/demo/creator/ramadan`, learnMoreUrl: null },
    { id: 2, titleEn: 'New creator week', titleAr: 'أسبوع المبدعين الجدد',
      subtitleEn: 'Bring a friend to the agency: both of you get 500 points.', subtitleAr: 'ادعُ صديقًا إلى الوكالة: تحصلان معًا على 500 نقطة.',
      bannerUrl: `${baseUrl()}/demo/creator/banner-2.svg`, signupUrl: null, learnMoreUrl: `${baseUrl()}/demo/creator/new-creators` },
    { id: 3, titleEn: 'PK league, season 4', titleAr: 'دوري PK، الموسم 4',
      subtitleEn: 'Eight weeks of PK battles with weekly prizes.', subtitleAr: 'ثمانية أسابيع من معارك PK بجوائز أسبوعية.',
      bannerUrl: `${baseUrl()}/demo/creator/banner-3.svg`, signupUrl: `${baseUrl()}/demo/creator/pk-league`, learnMoreUrl: null },
  ];

  const tiktokCampaigns = () => ({
    rewardZp: 250,
    campaigns: [
      { id: 'c1', name: 'Winter Gifting Challenge', status: 'ongoing', joined: true, rewardedAt: null, iconUrl: null, color: '#3FBF7F',
        regions: ['sa', 'ae', 'kw'], tiers: [{ min: 1000 }, { min: 5000 }, { min: 20000 }],
        startTs: seconds() - 9 * DAY, endTs: seconds() + 12 * DAY, registrationEndTs: seconds() - 2 * DAY,
        rewards: [{ name: 'Winter badge', type: 'badge' }, { name: 'LIVE banner (7 days)', type: 'banner' }],
        missions: ['Go LIVE 5 days a week', 'Reach 20,000 diamonds', ' '], rank: 38, score: 18450, participants: 1204, eligible: 312,
        joinUrl: 'https://www.tiktok.com/live/campaign/winter-gifting' },
      { id: 'c2', name: 'New Year Countdown', status: 'upcoming', joined: false, rewardedAt: null, iconUrl: null, color: '#E0A33F',
        regions: ['sa'], tiers: [4], startTs: seconds() + 14 * DAY, endTs: seconds() + 20 * DAY, registrationEndTs: seconds() + 10 * DAY,
        rewards: [{ name: 'Countdown frame', type: 'frame' }], missions: ['Stream on New Year\'s Eve'], rank: null, score: 0,
        participants: 0, eligible: 0, joinUrl: null },
      { id: 'c3', name: 'Autumn PK Cup', status: 'ended', joined: true, rewardedAt: seconds() - 20 * DAY, iconUrl: null, color: '#000000',
        regions: [], tiers: [], startTs: seconds() - 60 * DAY, endTs: seconds() - 30 * DAY, registrationEndTs: 0,
        rewards: [{ type: 'coins' }], missions: [], rank: 12, score: 9210, participants: 0, eligible: 0, joinUrl: null },
    ],
  });

  const redeem = ({ body }) => {
    const idempotency = String(body?.idempotency_key ?? '');
    if (state.redemptions.has(idempotency)) return ok(state.redemptions.get(idempotency), { replayed: true });
    const item = CATALOG.find((entry) => String(entry.id) === String(body?.item_id));
    if (!item) return refused(404, 'unknown_item', 'That reward is no longer in the catalogue.');
    if (item.cost > state.points) return refused(400, 'not_enough_points', `You need ${item.cost - state.points} more points for that.`);
    state.points -= item.cost;
    const data = { id: `r${state.redemptions.size + 1}`, item_id: item.id, balance: state.points };
    state.redemptions.set(idempotency, data);
    state.ledger.unshift({ id: `l${state.ledger.length + 1}`, zp: -item.cost, type: 'spend', label_en: `Redeemed: ${item.titleEn}`,
      label_ar: `استبدال: ${item.titleAr}`, date: iso(0) });
    return ok(data, { replayed: false });
  };

  const apply = ({ headers, body }) => {
    if (!key(headers)) return refused(401, 'unauthorized', 'That key is not known here.');
    state.application = { phone: body?.phone, handle: body?.tiktok_username, name: body?.full_name ?? null, at: now() };
    return ok({ stage: 1 });
  };

  const svg = (from, to, title) => () => ({ body: bannerSvg(from, to, title), type: 'image/svg+xml' });
  const page = (title) => () => ({ body: `<!doctype html><title>${title}</title><p>${title}: the demo has no page here.</p>`, type: 'text/html' });

  const script = {
    '/api/launcher/creator-key.php': ({ body }) =>
      (isSession(body?.sessionToken) ? ok({ key: DEMO_CREATOR_KEY }) : refused(401, 'Your session has ended. Sign in again.')),
    '/api/creators/stats.php': route({ GET: () => ok(stats()) }),
    '/api/points/sync.php': route({ POST: () => ok({ synced: true }) }),
    '/api/points/balance.php': route({ GET: () => ok(balance()) }),
    '/api/events/current.php': route({ GET: () => ({ json: { success: true, events: events() } }) }),
    '/api/campaigns/index.php': route({ GET: () => ok(tiktokCampaigns()) }),
    '/api/points/catalog.php': route({ GET: () => ok(CATALOG) }),
    '/api/points/redeem.php': route({ POST: redeem }),
    '/api/points/history.php': route({ GET: () => ok(state.ledger) }),
    '/api/applications/status.php': route({
      GET: () => {
        return ok(state.application ? { stage: 1, review: 'checking', region: 'SA', reason: null,
          requirement: { hours: 20, yourHours: 12, diamonds: 30000, yourDiamonds: 41000 } } : null);
      },
    }),
    '/api/signup/apply.php': apply,
    '/demo/creator/banner-1.svg': svg('#5B2A86', '#C4392F', 'Ramadan Nights'),
    '/demo/creator/banner-2.svg': svg('#1F6F5C', '#3FBF7F', 'New creator week'),
    '/demo/creator/banner-3.svg': svg('#1D3B8B', '#5B7FE0', 'PK league · season 4'),
    '/demo/creator/ramadan': page('Ramadan Nights'),
    '/demo/creator/new-creators': page('New creator week'),
    '/demo/creator/pk-league': page('PK league'),
    ...demoCreatorPanesScript({ now, route, ok, refused }).script,
  };
  return { script, state };
}
