// A game's own page: the top picture with the title, the catalogue's presentation of the game
// with its LIVE settings, and the action column. Nothing for a game not in the list.
import { withoutBidiControls } from '../../shared/isolatedText';
import './detailTexts';
import type { ReactNode } from 'react';
import { Icon } from '../../components/Icon';
import { LIVE_EVENT_CHIPS } from '../../components/EventChips';
import { Section } from '../../components/Section';
import { translateGameDescription } from '../../i18n/catalogueText';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { TextKey } from '../../i18n/translator';
import type { ConfirmRequest } from '../../shared/confirm';
import type { Flash } from '../../shared/flash';
import { THEME } from '../../theme/theme';
import { eventBadge, tagLabel } from '../logic/catalogue';
import { detailFacts } from '../logic/detail';
import { stateColour, stateLabel } from '../logic/format';
import type { GamesApi } from '../logic/gamesApi';
import { titleOf, type GamesState } from '../logic/types';
import { DetailActionColumn } from './DetailActionColumn';
import { ReleaseNotes } from './ReleaseNotes';
import { DETAIL_SHOWS } from './screenProps';
import { ScreenshotViewer } from './ScreenshotViewer';


/** A name from outside takes two lines at most, cut with "…" (whole in its tooltip); a long word breaks inside the box. */
const TWO_LINES = { display: '-webkit-box', WebkitBoxOrient: 'vertical', WebkitLineClamp: 2, overflow: 'hidden', overflowWrap: 'anywhere' } as const;
export const HERO_HEIGHT = 268;

export interface GameDetailScreenProps {
  gameId: string;
  state: Pick<GamesState, (typeof DETAIL_SHOWS)[number]>;
  api: GamesApi;
  startRepair(): void;
  setConfirm(request: ConfirmRequest | null): void;
  flash: Flash;
  /** The game's LIVE settings section. */
  liveSection: ReactNode;
}

const REQUIREMENTS: readonly [TextKey, TextKey][] = [
  ['reqOS', 'reqOSv'],
  ['reqCPU', 'reqCPUv'],
  ['reqRAM', 'reqRAMv'],
  ['reqGPU', 'reqGPUv'],
  ['reqNet', 'reqNetv'],
];

const EVENT_TEXT_KEYS: Readonly<Record<string, TextKey>> = Object.fromEntries(LIVE_EVENT_CHIPS.map((chip) => [chip.key.slice(2), chip.key]));

/** One of the page's titled parts, marked with its name. */
const DetailSection = ({ heading, children, id }: { heading: string; children: ReactNode; id: string }) => (
  <Section id={`detail-${id}`} title={heading} mark={['data-detail', id]}>{children}</Section>
);

const chipStyle = { display: 'inline-flex', alignItems: 'center', gap: 8, padding: '7px 12px', borderRadius: 999, border: `1px solid ${THEME.lineStrong}`, background: 'rgba(255,255,255,0.03)', fontSize: 13 } as const;

export function GameDetailScreen({ gameId, state, api, startRepair, setConfirm, flash, liveSection }: GameDetailScreenProps) {
  const t = useTranslator();
  const game = state.games.find((g) => g.id === gameId);
  if (!game) return null;
  const m = Object.hasOwn(state.manifests, gameId) ? state.manifests[gameId] : undefined;
  const title = titleOf(state.manifests, gameId);
  const facts = detailFacts(m);
  const download = state.dls.find((d) => d.gid === gameId);
  const description = facts.description ? translateGameDescription(t, facts.description) : '';

  return (
    <div data-detail="screen" style={{ margin: '-24px -24px 0', display: 'flex', flexDirection: 'column' }}>
      <div data-detail="hero" style={{ position: 'relative', height: HERO_HEIGHT, background: game.hero ?? game.art, overflow: 'hidden' }}>
        <div aria-hidden="true" style={{ position: 'absolute', inset: 0, background: `linear-gradient(180deg, rgba(14,16,21,0.05) 0%, rgba(14,16,21,0.55) 60%, ${THEME.surface} 100%)` }} />
        <div style={{ position: 'absolute', insetInline: 24, bottom: 22 }}>
          <h1 dir="auto" title={title} style={{ margin: 0, fontSize: 32, fontWeight: 800, color: THEME.text, ...TWO_LINES }}>{title}</h1>
          <div style={{ marginTop: 6, display: 'flex', alignItems: 'center', gap: 8, fontSize: 14, color: THEME.dim }}>
            <bdi>{game.dev}</bdi>
            <span aria-hidden="true">·</span>
            <span data-detail="state" style={{ color: stateColour(game.st), fontWeight: 700 }}>{stateLabel(game.st, t)}</span>
          </div>
        </div>
      </div>
      <div style={{ display: 'flex', gap: 28, padding: '22px 24px 0', alignItems: 'flex-start' }}>
        <div style={{ flex: 1, minWidth: 0, display: 'flex', flexDirection: 'column', gap: 28 }}>
          {facts.screenshots.length > 0 && (
            <DetailSection id="screenshots" heading={t('screenshots')}>
              <ScreenshotViewer title={title} screenshots={facts.screenshots} />
            </DetailSection>
          )}
          <DetailSection id="about" heading={t('about')}>
            <AboutText description={description} />
          </DetailSection>
          {game.tags.length > 0 && (
            <DetailSection id="tags" heading={t('tagsTitle')}>
              <TagChips tags={game.tags} />
            </DetailSection>
          )}
          <DetailSection id="supported" heading={t('supported')}>
            <SupportedEventChips events={game.events} />
          </DetailSection>
          <PlayStyleNote automatic={facts.automatic} />
          {liveSection}
          <DetailSection id="whats-new" heading={t('whatsNew')}>
            <ReleaseNotes notes={facts.notes} latest={game.latest} />
          </DetailSection>
          <DetailSection id="requirements" heading={t('requirements')}>
            <RequirementsList />
          </DetailSection>
        </div>
        <DetailActionColumn game={game} title={title} facts={facts} download={download} running={state.running === gameId}
          api={api} startRepair={startRepair} setConfirm={setConfirm} flash={flash} />
      </div>
    </div>
  );
}

function AboutText({ description }: { description: string }) {
  const t = useTranslator();
  return description ? (
    <p dir="auto" style={{ margin: 0, maxWidth: '74ch', whiteSpace: 'pre-wrap', overflowWrap: 'anywhere', fontSize: 14, lineHeight: 1.6, color: THEME.text }}>{withoutBidiControls(description)}</p>
  ) : (
    <div style={{ display: 'flex', alignItems: 'center', gap: 10, color: THEME.dim, fontSize: 14 }}>
      <Icon name="description" size={20} />
      {t('descNone')}
    </div>
  );
}

const chipListStyle = { listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexWrap: 'wrap', gap: 8 } as const;

function TagChips({ tags }: { tags: readonly string[] }) {
  const t = useTranslator();
  return (
    <ul style={chipListStyle}>
      {tags.map((tag) => (
        <li key={tag} style={{ ...chipStyle, color: THEME.dim }}>{tagLabel(tag, t)}</li>
      ))}
    </ul>
  );
}

/** The LIVE events the game supports, each with its icon. */
function SupportedEventChips({ events }: { events: readonly string[] }) {
  const t = useTranslator();
  return (
    <ul style={chipListStyle}>
      {events.map((event) => {
        const badge = eventBadge(event, t);
        return (
          <li key={event} style={{ ...chipStyle, color: THEME.text }}>
            <Icon name={badge.icon} size={16} style={{ color: THEME.accent2 }} />
            {Object.hasOwn(EVENT_TEXT_KEYS, event) ? t(EVENT_TEXT_KEYS[event]) : badge.label}
          </li>
        );
      })}
    </ul>
  );
}

/** Whether the game plays by itself or follows the viewers. */
function PlayStyleNote({ automatic }: { automatic: boolean }) {
  const t = useTranslator();
  return (
    <div data-detail="play-style" style={{ display: 'flex', gap: 12, padding: 16, borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}` }}>
      {automatic ? <Icon name="report" size={22} style={{ color: THEME.warn }} /> : <Icon name="check_circle" size={22} style={{ color: THEME.good }} />}
      <div>
        <div style={{ fontWeight: 800, fontSize: 14 }}>{automatic ? t('psAutomatic') : t('psInteractive')}</div>
        <div style={{ marginTop: 4, fontSize: 13, lineHeight: 1.5, color: THEME.dim }}>{automatic ? t('psAutomaticBody') : t('psInteractiveBody')}</div>
      </div>
    </div>
  );
}

function RequirementsList() {
  const t = useTranslator();
  return (
    <dl style={{ margin: 0, display: 'grid', gridTemplateColumns: 'max-content 1fr', columnGap: 24, rowGap: 8, fontSize: 13 }}>
      {REQUIREMENTS.map(([label, value]) => (
        <div key={label} style={{ display: 'contents' }}>
          <dt style={{ color: THEME.faint }}>{t(label)}</dt>
          <dd style={{ margin: 0, color: THEME.text }}>{t(value)}</dd>
        </div>
      ))}
    </dl>
  );
}
