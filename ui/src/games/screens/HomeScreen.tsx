import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { heroBackgroundLayers, heroButton, heroSubKey, homeSections, livePill } from '../logic/browse';
import { PRIMARY_LABEL_KEYS, TONE_COLOURS, badgeSignal } from '../logic/catalogue';
import { gamesCount, stateLabel } from '../logic/format';
import type { GameEntry } from '../logic/types';
import { CatalogueState } from './CatalogueState';
import { EmptyState } from './EmptyState';
import { GameCard } from './GameCard';
import { GameSection } from './GameGrid';
import { HOME_SHOWS, titles, type GamesScreenBaseProps } from './screenProps';

export interface HomeScreenProps extends GamesScreenBaseProps<(typeof HOME_SHOWS)[number]> {
  /** The LIVE services' state ("Ready", "Degraded", ...). */
  live: string;
  /** The signed-in person's display name. */
  displayName: string;
}

const heroButtonStyle = {
  height: 44,
  padding: '0 20px',
  borderRadius: 10,
  border: 'none',
  display: 'inline-flex',
  alignItems: 'center',
  gap: 8,
  fontSize: 14.5,
  fontWeight: 700,
  cursor: 'pointer',
} as const;

/** The home screen: the hero, then continue, featured, new and all games. */
export function HomeScreen({ state, api, navigate, openDetail, live, displayName }: HomeScreenProps) {
  const t = useTranslator();
  const { games, dls } = state;
  const titleOf = titles(state);
  const sections = homeSections(games);
  const signal = badgeSignal(games);
  const dir = t('dir') === 'rtl' ? 'rtl' : 'ltr';
  if (state.catalogueStatus !== 'ready') return <CatalogueState status={state.catalogueStatus} onRetry={() => void api.loadCatalogue()} />;
  const card = (game: GameEntry) => (
    <GameCard
      key={game.id}
      game={game}
      download={dls.find((d) => d.gid === game.id)}
      title={titleOf(game.id)}
      signal={signal}
      onOpen={openDetail}
      onPrimary={(g) => api.primaryAction(g, titleOf(g.id), t)}
    />
  );

  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 28 }}>
      {sections.hero && <Hero game={sections.hero} {...{ api, navigate, live, displayName, dir }} title={titleOf(sections.hero.id)} />}
      {games.length === 0 && state.catalogueSyncedAt !== null && (
        <EmptyState icon="sports_esports" title={t('catalogEmptyT')} body={t('catalogEmptyB')} />
      )}
      {sections.continuePlaying.length > 0 && <GameSection title={t('continueT')} sub={t('continueS')}>{sections.continuePlaying.map(card)}</GameSection>}
      {sections.featured.length > 0 && <GameSection title={t('featT')} sub={t('featS')}>{sections.featured.map(card)}</GameSection>}
      {sections.fresh.length > 0 && <GameSection title={t('freshT')} sub={t('freshS')}>{sections.fresh.map(card)}</GameSection>}
      {sections.all.length > 0 && (
        <GameSection title={t('homeAllT')} sub={`${t('homeAllS')} · ${gamesCount(sections.all.length, t)}`}>
          {sections.all.map(card)}
        </GameSection>
      )}
    </div>
  );
}

interface HeroProps extends Pick<HomeScreenProps, 'api' | 'navigate' | 'live' | 'displayName'> {
  game: GameEntry;
  title: string;
  dir: 'ltr' | 'rtl';
}

function Hero({ game, title, api, navigate, live, displayName, dir }: HeroProps) {
  const t = useTranslator();
  const pill = livePill(live);
  const pillColour = TONE_COLOURS[pill.tone];
  const button = heroButton(game);
  return (
    <section
      data-testid="hero"
      style={{
        position: 'relative',
        minHeight: 300,
        borderRadius: 18,
        overflow: 'hidden',
        border: `1px solid ${THEME.line}`,
        background: heroBackgroundLayers(game, dir),
        display: 'flex',
        flexDirection: 'column',
        justifyContent: 'flex-end',
        gap: 12,
        padding: '28px 32px',
        boxSizing: 'border-box',
      }}
    >
      <span
        data-testid="live-pill"
        data-tone={pill.tone}
        style={{
          alignSelf: 'flex-start',
          display: 'inline-flex',
          alignItems: 'center',
          gap: 8,
          padding: '5px 12px',
          borderRadius: 999,
          fontSize: 12,
          fontWeight: 700,
          color: pillColour,
          background: 'rgba(8,9,12,0.55)',
          border: `1px solid ${pillColour}`,
        }}
      >
        <span key={pill.tone} className="zl-dot-live" style={{ width: 8, height: 8, borderRadius: 4, background: pillColour }} />
        {t(pill.key)}
      </span>
      <div style={{ maxWidth: 560 }}>
        <h2 style={{ margin: 0, fontSize: 30, fontWeight: 800, color: THEME.text, overflowWrap: 'anywhere' }}>{t('greetHi', { name: displayName })}</h2>
        <p style={{ margin: '6px 0 0', fontSize: 14, color: THEME.dim }}>{t(heroSubKey(live))}</p>
      </div>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10 }}>
        {button.busy ? (
          <button type="button" onClick={() => navigate('downloads')} style={{ ...heroButtonStyle, background: '#39404F', color: THEME.text }}>
            <Icon name={button.icon} size={19} />
            {stateLabel(button.st, t)}
          </button>
        ) : (
          <button
            type="button"
            onClick={() => api.primaryAction(game, title, t)}
            style={{ ...heroButtonStyle, background: `linear-gradient(180deg, ${THEME.accent}, #4A6BC8)`, color: '#fff' }}
          >
            <Icon name={button.icon} size={19} />
            <span className="zl-clip" style={{ maxWidth: 420 }}>{`${t(PRIMARY_LABEL_KEYS[button.action])} ${title}`}</span>
          </button>
        )}
        <button
          type="button"
          onClick={() => navigate('games')}
          style={{ ...heroButtonStyle, background: 'rgba(8,9,12,0.45)', border: `1px solid ${THEME.lineStrong}`, color: THEME.text }}
        >
          {t('libEmptyC')}
        </button>
      </div>
    </section>
  );
}
