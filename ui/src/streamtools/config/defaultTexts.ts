// The English and Arabic defaults of the bilingual texts in a fresh record.
import type { BilingualText } from './bilingual';

export const DEFAULT_TEXTS = {
  alertGift: { en: '{name} sent {gift} x{count}', ar: '{name} أرسل {gift} ×{count}' },
  alertFollow: { en: '{name} followed!', ar: '{name} تابعك!' },
  alertLike: { en: '{name} sent {count} likes', ar: '{name} أرسل {count} إعجاب' },
  alertShare: { en: '{name} shared the LIVE', ar: '{name} شارك البث' },
  alertSubscribe: { en: '{name} subscribed!', ar: '{name} اشترك!' },
  goalTitle: { en: 'Follower goal', ar: 'هدف المتابعين' },
  goalCelebrate: { en: 'Goal reached!', ar: 'تحقق الهدف!' },
  leaderboardTitle: { en: 'Top supporters', ar: 'أفضل الداعمين' },
  countdownTitle: { en: 'Stream ends in', ar: 'ينتهي البث خلال' },
  countdownFinished: { en: 'Time!', ar: 'انتهى الوقت!' },
  counterTitle: { en: 'Counter', ar: 'العداد' },
  giftGuideTitle: { en: 'What your gifts do', ar: 'ماذا تفعل هداياك' },
  giftGuideEmpty: { en: 'Send a gift and see what it does!', ar: 'أرسل هدية وشاهد ماذا تفعل!' },
} as const satisfies Record<string, BilingualText>;
