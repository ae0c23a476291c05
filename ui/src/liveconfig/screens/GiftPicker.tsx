import { useEffect, useState } from 'react';
import { createPortal } from 'react-dom';
import { Icon } from '../../components/Icon';
import { useModalFocus } from '../../components/useModalFocus';
import { useTranslator } from '../../i18n/TranslatorContext';
import { runtimeKey } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { giftListNow, loadGiftList } from '../giftList';
import { coinsText } from '../logic/giftCoins';
import { bandCounts, PRICE_BANDS, searchGifts, type GiftListEntry, type PriceBandId } from '../logic/giftSearch';
import { intensityForCoins } from '../logic/scales';
import type { LiveGift } from '../logic/types';
import { numberBoxStyle, smallButtonStyle } from './look';
import { GiftImage } from './GiftImage';
import '../editorTexts';
import '../giftTexts';

export interface GiftPickerProps {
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

/** The dialog that searches TikTok's gift list by name, price and price band. */
export function GiftPicker({ taken, defaultEffect = 'boostUp', onPick, onClose }: GiftPickerProps) {
  const t = useTranslator();
  const [list, setList] = useState<GiftListEntry[] | null>(() => giftListNow());
  const [query, setQuery] = useState('');
  const [band, setBand] = useState<PriceBandId>('all');
  const focusRef = useModalFocus<HTMLDivElement>({ onEscape: onClose, initialFocus: 'input[type="search"]' });

  useEffect(() => {
    let live = true;
    void loadGiftList().then((loaded) => {
      if (live) setList(loaded);
    });
    return () => {
      live = false;
    };
  }, []);

  const takenNames = new Set(taken.map((name) => name.toLowerCase()));
  const counts = list ? bandCounts(list) : null;
  const found = list ? searchGifts(list, query, band) : [];
  const resultsText =
    list === null ? t('gpResultsLoading')
    : found.length === 1 ? t('gpResultsOne', { n: 1 })
    : found.length > 0 ? t('gpResultsMany', { n: found.length })
    : query.trim() !== '' ? t('gpNoneQuery', { q: query })
    : t('gpNonePrice');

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
          <h2 id="gift-picker-title" style={{ margin: 0, fontSize: 17, fontWeight: 800 }}>{t('gpTitle')}</h2>
          <span data-value="gift-count" style={{ fontSize: 12, color: THEME.dim }}>
            {list === null ? t('gpLoading') : t('gpCount', { n: list.length.toLocaleString() })}
          </span>
          <button type="button" aria-label={t('gpClose')} title={t('gpClose')} onClick={onClose}
            style={{ ...smallButtonStyle(false), minWidth: 32, marginInlineStart: 'auto', color: THEME.dim, display: 'inline-flex', alignItems: 'center', justifyContent: 'center' }}>
            <Icon name="close" size={18} />
          </button>
        </div>
        <input type="search" value={query} placeholder={t('gpSearch')} aria-label={t('gpSearch')} onChange={(event) => setQuery(event.target.value)}
          style={{ ...numberBoxStyle, width: '100%', boxSizing: 'border-box' }} />
        <div role="group" aria-label={t('gpBands')} style={{ display: 'flex', gap: 6, flexWrap: 'wrap' }}>
          {PRICE_BANDS.map((b) => (
            <button key={b.id} type="button" data-band={b.id} aria-pressed={band === b.id} onClick={() => setBand(b.id)} style={{ ...smallButtonStyle(band === b.id), borderRadius: 15 }}>
              <span dir="ltr">{b.id === 'all' ? t(runtimeKey(b.label)) : b.label}</span>
              {counts && <span style={{ marginInlineStart: 6, opacity: 0.75 }}>{counts[b.id]}</span>}
            </button>
          ))}
        </div>
        <div role="status" data-value="gift-results" style={{ fontSize: 12, color: THEME.dim }}>{resultsText}</div>
        <div data-grid="gifts" style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(108px, 1fr))', gap: 8, overflowY: 'auto', flex: 1, minHeight: 0, alignContent: 'start', paddingBottom: 4 }}>
          {found.map((entry, index) => {
            const added = takenNames.has(entry.name.toLowerCase());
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
                  color: THEME.text, cursor: added ? 'default' : 'pointer',
                }}
              >
                <GiftImage icon={entry.icon} size={34} />
                <span dir="auto" style={{ fontSize: 12, fontWeight: 700, textAlign: 'center', overflowWrap: 'anywhere' }}>{entry.name}</span>
                <span style={{ fontSize: 11, color: THEME.dim }}>
                  {coinsText(t, entry.coins)}
                  {added && ` · ${t('gpAdded')}`}
                </span>
              </button>
            );
          })}
        </div>
      </div>
    </>,
    document.body,
  );
}
