// The creator backend's news, appeals, referrals, promote and assistant routes
// for the demo: announcements with a popup, notifications that read, penalties
// of each kind with tickets that take replies, referrals that join the list,
// match windows kept by their idempotency key, a link page that saves, and an
// assistant that answers with figures and buttons. State lives for the demo's run.
const DAY = 86_400;

/** { script: path → answer } over the creator routes; route() checks the key, ok() and refused() build answers. */
export function demoCreatorPanesScript({ now, route, ok, refused }) {
  const seconds = () => Math.floor(now() / 1000);
  const iso = (offsetDays) => new Date(now() + offsetDays * DAY * 1000).toISOString().replace('T', ' ').slice(0, 19);
  const day = (offsetDays) => iso(offsetDays).slice(0, 10);
  const state = {
    seen: new Set(),
    notifications: [
      { id: 201, title: 'Your coins for last month were paid', body: '2,400 coins are in your TikTok wallet.', icon: 'payments', readAt: null, createdAt: iso(-0.3) },
      { id: 202, title: 'We answered your appeal', body: 'Open Appeals to read what TikTok said.', icon: 'gavel', readAt: null, createdAt: iso(-1) },
      { id: 203, title: 'Welcome to Zolvex', body: 'Your dashboard is ready. Ask the assistant anything.', createdAt: iso(-40) },
    ],
    tickets: [
      { id: 401, category: 'live_ban', description: 'My LIVE was stopped while I was only talking with my viewers about the weekend\'s PK schedule.',
        status: 'under_review', createdAt: iso(-3), updatedAt: iso(-1), unreadCreator: true,
        messages: [
          { id: 1, sender: 'creator', message: 'My LIVE was stopped after ten minutes.\nI was only talking, no music.', createdAt: iso(-3) },
          { id: 2, sender: 'agency', message: 'Thanks — we sent it to TikTok with the recording.\nExpect an answer within two days.', createdAt: iso(-1) },
        ] },
      { id: 402, category: 'account_ban', description: 'Account suspended after a report from a viewer.', status: 'denied',
        denialReason: 'TikTok kept the suspension: the report was upheld.', createdAt: iso(-30), updatedAt: iso(-25), messages: [] },
    ],
    referrals: [
      { id: 501, username: 'nora.sings', reasonText: 'Strong LIVE hours in her first month', status: 'awarded', createdAt: iso(-50), stars: 4, awardedZp: 300, awardedCoins: 150 },
      { id: 502, username: 'omar_plays', note: 'We are checking his region', status: 'pending_eligibility', createdAt: iso(-2), evalDueAt: iso(3), qualityDueAt: iso(30) },
      { id: 503, username: 'late.night', reasonText: 'Already with another agency', status: 'not_eligible', createdAt: iso(-12) },
      { id: 504, username: 'dana.draws', status: 'joined', createdAt: iso(-20), qualityDueAt: iso(10) },
    ],
    matches: [
      { id: 601, scheduledDate: day(5), scheduledTimeFrom: '20:00', scheduledTimeTo: '21:00', timezone: 'Asia/Riyadh', status: 'pending' },
      { id: 602, scheduledDate: day(8), scheduledTimeFrom: '19:00', scheduledTimeTo: '20:30', timezone: 'Asia/Riyadh', status: 'approved', adminNote: 'Paired with @nora.sings' },
      { id: 603, scheduledDate: day(-10), scheduledTimeFrom: '21:00', scheduledTimeTo: '22:00', timezone: 'Asia/Riyadh', status: 'completed' },
    ],
    matchKeys: new Map(), // idempotency key → the match it made
    links: [
      { platform: 'tiktok', account: 'democreator' },
      { platform: 'instagram', account: 'demo.creator' },
    ],
    thread: [
      { id: 7, role: 'user', content: 'When is my next payout?' },
      { id: 8, role: 'assistant', content: 'On the 11th, with last month\'s coins.\n[[ACTIONS]]["activity_history"][[/ACTIONS]]' },
    ],
  };

  const announcements = () => [
    { id: 11, title: 'Payout dates for this month', titleAr: 'مواعيد الدفع لهذا الشهر', isPinned: true, popup: true, seen: state.seen.has(11),
      body: 'Coins for last month go out on the 11th.\nEvery creator who streamed at least 12 days gets the streak bonus with the same payout. '
        + 'Check your monthly figures on the home tab: the days count from your first LIVE of the day, and a LIVE that crosses midnight '
        + 'counts for the day it started. Ask the assistant if anything looks wrong.',
      bodyAr: 'تُدفع عملات الشهر الماضي في اليوم 11.\nكل مبدع بثّ 12 يومًا على الأقل يحصل على مكافأة السلسلة مع الدفعة نفسها.',
      createdAt: iso(-1), linkUrl: 'https://zolvex.example/payouts' },
    { id: 12, title: 'How PK windows work', titleAr: 'كيف تعمل مواعيد PK', body: 'A two-minute video about asking for PK match windows.',
      bodyAr: 'فيديو من دقيقتين عن طلب مواعيد مباريات PK.', mediaUrl: 'https://zolvex.example/videos/pk-windows', mediaType: 'video',
      isPinned: false, popup: false, seen: true, createdAt: iso(-4) },
    { id: 13, title: 'New gifts this month', body: 'Three new gifts arrived: Snow Globe, Lantern and Falcon.', isPinned: false, popup: false,
      seen: true, createdAt: iso(-9) },
  ];

  const penalties = () => [
    { id: 301, punishType: 1, punishedAt: seconds() - 2 * DAY, recoverAt: seconds() + 5 * 3600, inEffect: true, permanent: false,
      zpCharged: 120, costRefunded: false, capPointsLost: -40, appealStatus: 0, bucket: 'agency', policyReason: 'Minor safety',
      categories: ['LIVE', 'Safety'], forfeitsMonth: true, appealId: state.tickets.find((t) => t.punish_record_id === 301)?.id ?? null,
      agencyAppealable: true },
    { id: 302, punishType: 3, punishedAt: seconds() - DAY, recoverAt: seconds() + 3 * DAY, inEffect: true, permanent: false, zpCharged: 0,
      appealStatus: 3, bucket: 'age', policyReason: 'Age check' },
    { id: 303, punishType: 13, punishedAt: seconds() - 20 * DAY, recoverAt: seconds() - 10 * DAY, inEffect: false, zpCharged: 60,
      costRefunded: true, appealStatus: 2, bucket: 'appeal', appealId: 401 },
    { id: 304, punishType: 10, punishedAt: seconds() - 40 * DAY, recoverAt: seconds() - 30 * DAY, inEffect: false, appealStatus: 5, bucket: 'guideline' },
  ];

  const appeals = ({ body }) => {
    if (body?.action === 'submit') {
      const description = String(body.description ?? '').trim();
      if (description.length < 20) return refused(400, 'too_short', 'Tell us a little more, please.');
      const ticket = { id: 400 + state.tickets.length + 1, category: body.category, description, status: 'under_review', createdAt: iso(0),
        updatedAt: iso(0), unreadCreator: false, punish_record_id: body.punish_record_id ?? null,
        messages: [{ id: 1, sender: 'creator', message: description, createdAt: iso(0) }] };
      state.tickets.unshift(ticket);
      return ok({ id: ticket.id });
    }
    if (body?.action === 'reply') {
      const ticket = state.tickets.find((entry) => entry.id === Number(body.appeal_id));
      if (!ticket) return refused(404, 'unknown_appeal', 'That ticket is not there any more.');
      if (ticket.status === 'approved' || ticket.status === 'denied') return refused(409, 'closed', 'That ticket is closed.');
      ticket.messages.push({ id: ticket.messages.length + 1, sender: 'creator', message: String(body.message ?? ''), createdAt: iso(0) });
      ticket.updatedAt = iso(0);
      return ok({ id: ticket.id });
    }
    return refused(400, 'unknown_action');
  };

  const submitReferral = ({ body }) => {
    const username = String(body?.username ?? '').toLowerCase();
    if (username.length < 2) return refused(400, 'invalid_username');
    if (username === 'democreator') return refused(400, 'self_referral');
    if (state.referrals.some((entry) => entry.username === username)) return refused(409, 'duplicate');
    state.referrals.unshift({ id: 500 + state.referrals.length + 1, username, status: 'pending_eligibility', createdAt: iso(0),
      evalDueAt: iso(3), qualityDueAt: iso(30) });
    return ok({ username });
  };

  const matches = ({ body }) => {
    if (body?.action === 'cancel') {
      const match = state.matches.find((entry) => entry.id === Number(body.match_id));
      if (!match || match.status !== 'pending') return refused(409, 'not_pending');
      match.status = 'cancelled';
      return ok(match);
    }
    if (body?.action !== 'request') return refused(400, 'unknown_action');
    const key = String(body.idempotency_key ?? '');
    if (state.matchKeys.has(key)) return ok(state.matchKeys.get(key), { replayed: true });
    if (state.matches.some((entry) => entry.scheduledDate === body.scheduled_date && entry.status !== 'cancelled')) {
      return refused(409, 'match_day_limit');
    }
    const open = state.matches.filter((entry) => (entry.status === 'pending' || entry.status === 'approved') && entry.scheduledDate >= day(0));
    if (open.length >= 3) return refused(409, 'match_open_limit');
    const match = { id: 600 + state.matches.length + 1, scheduledDate: body.scheduled_date, scheduledTimeFrom: body.scheduled_time_from,
      scheduledTimeTo: body.scheduled_time_to, timezone: body.timezone, status: 'pending' };
    state.matches.unshift(match);
    state.matchKeys.set(key, match);
    return ok(match, { replayed: false });
  };

  const PLATFORMS = [
    { key: 'tiktok', name: 'TikTok', label: 'tiktok.com/@', auto: true },
    { key: 'instagram', name: 'Instagram', label: 'instagram.com/' },
    { key: 'youtube', name: 'YouTube', label: 'youtube.com/@' },
    { key: 'x', name: 'X', label: 'x.com/' },
  ];
  const linkUrl = (platform, account) => `https://${PLATFORMS.find((entry) => entry.key === platform).label}${account}`;
  const linkPage = () => ({
    success: true, eligible: true, url: 'https://zolvex.example/p/democreator', published: true, name: 'Demo Creator', slug: 'democreator',
    avatarUrl: null, links: state.links.map((link) => ({ ...link, url: linkUrl(link.platform, link.account) })), platforms: PLATFORMS,
  });
  const saveLinks = ({ body }) => {
    const links = Array.isArray(body?.links) ? body.links : [];
    if (links.length > 6) return refused(400, 'too_many_links');
    for (const link of links) {
      if (!PLATFORMS.some((entry) => entry.key === link?.platform && !entry.auto)) return refused(400, 'unknown_platform');
      if (!/^[A-Za-z0-9._-]{1,60}$/.test(String(link.account ?? ''))) return refused(400, 'invalid_account');
    }
    state.links = [state.links.find((link) => link.platform === 'tiktok'), ...links.map(({ platform, account }) => ({ platform, account }))];
    return { json: linkPage() };
  };

  const assistantGet = ({ query }) => {
    const last = state.thread[state.thread.length - 1];
    if (query.peek) return { json: { success: true, last: last ? { id: last.id, role: last.role } : null } };
    if (query.nudge) {
      return { json: { success: true, nudge: query.lang === 'ar' ? 'أنت على بُعد يومي بث من مكافأة هذا الشهر.' : 'You are two LIVE days from this month’s streak bonus.' } };
    }
    return { json: { success: true, messages: state.thread } };
  };
  const ask = ({ body }) => {
    const message = String(body?.message ?? '');
    const arabic = body?.lang === 'ar';
    const reply = /appeal|ban|طعن/i.test(message)
      ? `${arabic ? 'لديك عقوبة سارية يمكننا الطعن فيها.' : 'You have a LIVE penalty in effect that we can appeal for you.'}\n[[ACTIONS]]["open_appeal"][[/ACTIONS]]`
      : `${arabic ? 'أنت على بُعد 36,000 ماسة من المستوى 3.' : 'You are 36,000 diamonds from level 3, and 12 LIVE hours short this month.'}\n\n`
        + '[[STATS]]{"zp": 2340, "coins": 1850, "diamonds": 64200}[[/STATS]]\n'
        + `[[GUIDE]][{"target": "rewards", "tip": "${arabic ? 'استبدل تعزيز الملف قبل الجمعة.' : 'Redeem the profile boost before your Friday LIVE.'}"}][[/GUIDE]]\n`
        + '[[ACTIONS]]["redeem", "schedule_match"][[/ACTIONS]]';
    const next = (state.thread[state.thread.length - 1]?.id ?? 0) + 1;
    state.thread.push({ id: next, role: 'user', content: message }, { id: next + 1, role: 'assistant', content: reply });
    return { json: { success: true, reply } };
  };

  const script = {
    '/api/announcements/index.php': route({ GET: () => ok(announcements()) }),
    '/api/announcements/seen.php': route({ POST: ({ body }) => { state.seen.add(Number(body?.announcement_id)); return ok(null); } }),
    '/api/notifications/list.php': route({
      GET: () => ok({ unread: state.notifications.filter((item) => item.readAt === null).length, items: state.notifications }),
    }),
    '/api/notifications/mark.php': route({
      POST: ({ body }) => {
        for (const item of state.notifications) if ((body?.all === true || item.id === Number(body?.id)) && item.readAt === null) item.readAt = iso(0);
        return ok(null);
      },
    }),
    '/api/appeals/index.php': route({
      GET: () => ({ json: { success: true, data: state.tickets, penalties: penalties() } }),
      POST: appeals,
    }),
    '/api/referrals/list.php': route({
      GET: () => ok({
        items: state.referrals, totalEarned: 300, totalEarnedCoins: 150, maxReward: 1000, maxRewardCoins: 500, maintenance: false,
      }),
    }),
    '/api/referrals/submit.php': route({ POST: submitReferral }),
    '/api/matches/index.php': route({ GET: () => ok(state.matches), POST: matches }),
    '/api/links/me.php': route({ GET: () => ({ json: linkPage() }) }),
    '/api/links/save.php': route({ POST: saveLinks }),
    '/api/ai_assistant.php': route({ GET: assistantGet, POST: ask }),
  };
  return { script, state };
}
