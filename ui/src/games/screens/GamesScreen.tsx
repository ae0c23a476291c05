import { useEffect } from 'react';
import { useTranslator } from '../../i18n/TranslatorContext';
import { ALL_TAG, filterGames, shownTag, sortGames, tagChips } from '../logic/browse';
import { badgeSignal } from '../logic/catalogue';
import type { GameEntry } from '../logic/types';
import { CatalogueState } from './CatalogueState';
import { EmptyState } from './EmptyState';
import { GameCard } from './GameCard';
import { GameGrid } from './GameGrid';
import { GameListRow } from './GameListRow';
import { GAMES_SHOWS, titles, type GamesScreenBaseProps } from './screenProps';
import { TagChips } from './TagChips';

export interface GamesScreenProps extends GamesScreenBaseProps<(typeof GAMES_SHOWS)[number]> {
  /** The header's search text. */
  q: string;
  setQ(q: string): void;
  sort: string;
  view: 'grid' | 'list' | string;
  tag: string;
  setTag(tag: string): void;
}

/** Every game: tag chips, the search and sort of the header, grid or list, and the no-match state. */
export function GamesScreen({ state, api, openDetail, q, setQ, sort, view, tag, setTag }: GamesScreenProps) {
  const t = useTranslator();
  const { games, dls } = state;
  const titleOf = titles(state);
  const chips = tagChips(games, t, t('locale'));
  const selected = shownTag(tag, chips);
  // A tag that is no longer among the chips falls back to "All".
  useEffect(() => {
    if (chips.length > 0 && selected !== tag) setTag(ALL_TAG);
  }, [chips.length, selected, tag, setTag]);

  const shown = sortGames(filterGames(games, { search: q, tag: selected, titleOf, t }), sort, titleOf);
  const signal = badgeSignal(games);
  const primary = (g: GameEntry) => api.primaryAction(g, titleOf(g.id), t);

  if (state.catalogueStatus !== 'ready') return <CatalogueState status={state.catalogueStatus} onRetry={() => void api.loadCatalogue()} />;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 18 }}>
      <TagChips chips={chips} selected={selected} shownCount={shown.length} onSelect={setTag} />
      {shown.length === 0 ? (
        <EmptyState
          icon="search_off"
          title={t('noRes')}
          body={t('noResBody')}
          actionLabel={t('clearF')}
          onAction={() => {
            setQ('');
            setTag(ALL_TAG);
          }}
        />
      ) : view === 'list' ? (
        <div data-testid="games-list" style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
          {shown.map((g) => (
            <GameListRow key={g.id} game={g} title={titleOf(g.id)} onOpen={openDetail} onPrimary={primary} />
          ))}
        </div>
      ) : (
        <GameGrid>
          {shown.map((g) => (
            <GameCard
              key={g.id}
              game={g}
              download={dls.find((d) => d.gid === g.id)}
              title={titleOf(g.id)}
              signal={signal}
              onOpen={openDetail}
              onPrimary={primary}
            />
          ))}
        </GameGrid>
      )}
    </div>
  );
}
