import { useMemo, useState } from 'react';
import { createPortal } from 'react-dom';
import { Icon } from '../../components/Icon';
import { OutsideName } from '../../components/OutsideName';
import { useModalFocus } from '../../components/useModalFocus';
import { useTranslator } from '../../i18n/TranslatorContext';
import { runtimeKey, type Translate } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { countText } from '../logic/countText';
import { coinsText } from '../logic/giftCoins';
import { bandCounts, PRICE_BANDS, searchGifts, type GiftListEntry, type PriceBandId } from '../logic/giftSearch';
import { intensityForCoins } from '../logic/scales';
import type { LiveGift } from '../logic/types';
import { numberBoxStyle, smallButtonStyle } from './look';
import { GiftImage } from './GiftImage';
import { useGiftListLoad, type GiftListLoad } from '../useGiftListLoad';
import '../editorTexts';
import '../giftTexts';

/** The most results drawn at once; the rest are counted, and a search narrows them. */
export const PICKER_RESULTS_SHOWN = 200;

export interface GiftPickerProps {
  /** The dialog's title; "Add a gift" unless given. */
  title?: string;
  /** Names already in use: shown, but not offered again (ignoring case). */
  taken: readonly string[];
  defaultEffect?: string;
  onPick(gift: LiveGift): void;
  onClose(): void;
}

/** The gift a pick hands over: enabled, with the default effect and an intensity from its price. */
export function pickedGift(entry: GiftListEntry, effect: string): LiveGift {
  return { giftName: entry.name, coins: entry.coins, effect, intensity: intensityForCoins(entry.coins), enabled: true, ...(entry.icon !== undefined && { icon: entry.icon }) };
}

type Count = (n: number) => string;

/** The line over the results: how many match, or why none are shown. */
function resultsLine(t: Translate, count: Count, load: GiftListLoad, matches: number, query: string): string {
  if (load.failed) return t('gpFailed');
  if (load.list === null) return t('gpResultsLoading');
  if (matches === 1) return t('gpResultsOne', { n: 1 });
  if (matches > 0) return t('gpResultsMany', { n: count(matches) });
  return query.trim() !== '' ? t('gpNoneQuery', { q: query }) : t('gpNonePrice');
}

/** The price bands as chips, each with how many gifts it holds once the list is there. */
function BandChips({ band, counts, count, onBand }: { band: PriceBandId; counts: Record<PriceBandId, number> | null; count: Count; onBand(band: PriceBandId): void }) {
  const t = useTranslator();
  return (
    <div role="group" aria-label={t('gpBands')} style={{ display: 'flex', gap: 6, flexWrap: 'wrap' }}>
      {PRICE_BANDS.map((b) => (
        <button key={b.id} type="button" data-band={b.id} aria-pressed={band === b.id} onClick={() => onBand(b.id)} style={{ ...smallButtonStyle(band === b.id), borderRadius: 15 }}>
          <span dir="ltr">{b.id === 'all' ? t(runtimeKey(b.label)) : b.label}</span>
          {counts && <span data-value="band-count" style={{ marginInlineStart: 6, opacity: 0.75 }}>{count(counts[b.id])}</span>}
        </button>
      ))}
    </div>
  );
}

/** The drawn results: a button per gift; one already in the table is shown but not offered. */
function GiftGrid({ found, taken, defaultEffect, onPick }: { found: readonly GiftListEntry[]; taken: ReadonlySet<string>; defaultEffect: string; onPick(gift: LiveGift): void }) {
  const t = useTranslator();
  // Scrolls up and down only: a vertical scroll box lets its other axis scroll too, and the
  // window's web view gave it a bar along the bottom though the columns fit.
  return (
    <div data-grid="gifts" style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(108px, 1fr))', gap: 8, overflowX: 'hidden', overflowY: 'auto', flex: 1, minHeight: 0, alignContent: 'start', paddingBottom: 4 }}>
      {found.map((entry, index) => {
        const added = taken.has(entry.name.toLowerCase());
        return (
          <button
            key={`${index}:${entry.name}`}
            type="button"
            data-gift={entry.name}
            disabled={added}
            onClick={() => onPick(pickedGift(entry, defaultEffect))}
            style={{
              display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 4, padding: '10px 6px', borderRadius: 10,
              border: `1px solid ${added ? THEME.accent : THEME.line}`, background: added ? `${THEME.accent}26` : THEME.surface,
              color: THEME.text, cursor: added ? 'default' : 'pointer', minWidth: 0,
            }}
          >
            <GiftImage icon={entry.icon} size={34} />
            <OutsideName text={entry.name} lines={2} style={{ fontSize: 12, fontWeight: 700, textAlign: 'center', maxWidth: '100%' }} />
            <span style={{ fontSize: 11, color: THEME.dim }}>
              {coinsText(t, entry.coins)}
              {added && ` · ${t('gpAdded')}`}
            </span>
          </button>
        );
      })}
    </div>
  );
}

/** The dialog that searches TikTok's gift list by name, price and price band. */
export function GiftPicker({ title, taken, defaultEffect = 'boostUp', onPick, onClose }: GiftPickerProps) {
  const t = useTranslator();
  const count = (n: number) => countText(t('locale'), n);
  const load = useGiftListLoad();
  const { list, failed } = load;
  const [query, setQuery] = useState('');
  const [band, setBand] = useState<PriceBandId>('all');
  const focusRef = useModalFocus<HTMLDivElement>({ onEscape: onClose, initialFocus: 'input[type="search"]' });

  const takenNames = useMemo(() => new Set(taken.map((name) => name.toLowerCase())), [taken]);
  const counts = useMemo(() => (list ? bandCounts(list) : null), [list]);
  const matches = useMemo(() => (list ? searchGifts(list, query, band) : []), [list, query, band]);
  const found = matches.length > PICKER_RESULTS_SHOWN ? matches.slice(0, PICKER_RESULTS_SHOWN) : matches;
  const more = matches.length - found.length;

  // On the body: the stage around the editor would otherwise be the dialog's frame.
  return createPortal(
    <>
      <div data-layer="gift-picker" onClick={onClose} style={{ position: 'fixed', inset: 0, zIndex: 60, background: 'rgba(4,5,8,0.6)' }} />
      <div
        ref={focusRef}
        tabIndex={-1}
        role="dialog"
        aria-modal="true"
        aria-labelledby="gift-picker-title"
        data-dialog="gift-picker"
        style={{
          position: 'fixed', top: '50%', left: '50%', transform: 'translate(-50%, -50%)', zIndex: 61, width: 640, maxWidth: 'calc(100vw - 40px)',
          height: 'min(620px, calc(100vh - 60px))', boxSizing: 'border-box', padding: 20, borderRadius: 16, background: THEME.card,
          border: `1px solid ${THEME.lineStrong}`, boxShadow: '0 24px 64px rgba(0,0,0,0.55)', color: THEME.text,
          display: 'flex', flexDirection: 'column', gap: 12,
        }}
      >
        <div style={{ display: 'flex', alignItems: 'center', gap: 12 }}>
          <h2 id="gift-picker-title" style={{ margin: 0, fontSize: 17, fontWeight: 800 }}>{title ?? t('gpTitle')}</h2>
          <span data-value="gift-count" style={{ fontSize: 12, color: THEME.dim }}>
            {failed ? null : list === null ? t('gpLoading') : t('gpCount', { n: count(list.length) })}
          </span>
          <button type="button" aria-label={t('gpClose')} title={t('gpClose')} onClick={onClose}
            style={{ ...smallButtonStyle(false), minWidth: 32, marginInlineStart: 'auto', color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' }}>
            <Icon name="close" size={18} />
          </button>
        </div>
        <input type="search" value={query} placeholder={t('gpSearch')} aria-label={t('gpSearch')} onChange={(event) => setQuery(event.target.value)}
          style={{ ...numberBoxStyle, width: '100%', boxSizing: 'border-box' }} />
        <BandChips band={band} counts={counts} count={count} onBand={setBand} />
        <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
          <div role="status" data-value="gift-results" style={{ fontSize: 12, color: failed ? THEME.text : THEME.dim }}>{resultsLine(t, count, load, matches.length, query)}</div>
          {failed && (
            <button type="button" data-action="gift-list-retry" onClick={load.retry} style={smallButtonStyle(false)}>
              {t('gpRetry')}
            </button>
          )}
        </div>
        <GiftGrid found={found} taken={takenNames} defaultEffect={defaultEffect} onPick={onPick} />
        {more > 0 && (
          <div data-value="gift-more" style={{ fontSize: 12, color: THEME.dim }}>{t('gpMore', { n: count(more) })}</div>
        )}
      </div>
    </>,
    document.body,
  );
}
