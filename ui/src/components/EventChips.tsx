import { useTranslator } from '../i18n/TranslatorContext';
import { THEME } from '../theme/theme';
import { Icon } from './Icon';

/** The five LIVE events with their icons and the dictionary keys of their one-line texts. */
export const LIVE_EVENT_CHIPS = [
  { icon: 'card_giftcard', key: 'evGifts' },
  { icon: 'favorite', key: 'evLikes' },
  { icon: 'chat_bubble', key: 'evComments' },
  { icon: 'person_add', key: 'evFollows' },
  { icon: 'share', key: 'evShares' },
] as const;

/** What viewers can do in a game, as five chips. */
export function EventChips() {
  const t = useTranslator();
  return (
    <ul style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexWrap: 'wrap', gap: 8 }}>
      {LIVE_EVENT_CHIPS.map((chip) => (
        <li
          key={chip.key}
          style={{
            display: 'inline-flex',
            alignItems: 'center',
            gap: 8,
            padding: '7px 12px',
            borderRadius: 999,
            border: `1px solid ${THEME.lineStrong}`,
            background: 'rgba(255,255,255,0.03)',
            fontSize: 13,
            color: THEME.text,
          }}
        >
          <Icon name={chip.icon} size={16} style={{ color: THEME.accent2 }} />
          {t(chip.key)}
        </li>
      ))}
    </ul>
  );
}
