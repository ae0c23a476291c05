import { usePick } from '../../shared/usePick';
import { useLiveEditorPart } from '../liveEditorPart';
import { useTranslator } from '../../i18n/TranslatorContext';
import type { TextKey } from '../../i18n/translator';
import { THEME } from '../../theme/theme';
import { giftEffects, type EffectSide } from '../logic/effects';
import { addPickedGift, editGift, removeGift, resetToDefault, swapGifts } from '../logic/giftTableEdits';
import { GIFT_GROUPS, giftGroup, railOrder, railOrderOf, railOverflow, railSlots, shownGroup, type RailOrder } from '../logic/railOrder';
import type { LiveGift } from '../logic/types';
import { unlistedEffect } from '../logic/unlistedGifts';
import type { EditorTabProps } from './editorTabProps';
import { useEditorPrefs } from '../useEditorPrefs';
import { GiftPicker } from './GiftPicker';
import { GiftRowView } from './GiftRowView';
import { captionStyle, sideColour, smallButtonStyle } from './look';
import { RestoreButton } from './RestoreButton';
import { Section } from './Section';
import { UnlistedGiftsBox } from './UnlistedGiftsBox';
import '../editorTexts';
import '../giftTexts';

const GROUP_TEXTS: Record<EffectSide, { title: TextKey; where: TextKey }> = {
  help: { title: 'lvHelpsYou', where: 'lvColLeft' },
  sabotage: { title: 'lvWorksAgainst', where: 'lvColRight' },
  none: { title: 'lvDoesNothing', where: 'lvColHidden' },
};

function groupCaption(side: EffectSide, order: RailOrder): TextKey {
  if (side === 'none') return 'giftOrderNoneCaption';
  if (order === 'price') return 'giftOrderPriceCaption';
  return side === 'help' ? 'giftOrderHelpCaption' : 'giftOrderSabotageCaption';
}

interface GiftGroupProps extends Omit<EditorTabProps, 'config'> {
  side: EffectSide;
  gifts: readonly LiveGift[];
}

/** One column of the rail (or the gifts that do nothing): its rows in the order of their numbers. */
function GiftGroup({ gameId, entry, edit, label, side, gifts }: GiftGroupProps) {
  const t = useTranslator();
  const prefs = useEditorPrefs();
  const rows = giftGroup(gifts, side);
  if (rows.length === 0) return null;
  const effects = giftEffects(entry);
  const slots = railSlots(entry);
  const order = railOrderOf(entry);
  const shown = shownGroup(gameId, side, rows, order, slots);
  const over = side === 'none' ? 0 : railOverflow(railOrder(gameId, rows, order), slots);
  const key = `gifts.${side}`;
  const texts = GROUP_TEXTS[side];
  return (
    <Section
      title={t(texts.title)}
      marker={<span aria-hidden="true" style={{ width: 8, height: 8, borderRadius: 4, background: sideColour(side), flex: 'none' }} />}
      summary={t('lvOnOfWhere', { live: rows.filter((r) => r.gift.enabled).length, total: rows.length, where: t(texts.where) })}
      open={prefs.isOpen(key)}
      onToggle={() => prefs.toggleSection(key)}
    >
      <div data-group={side} style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
        <div style={captionStyle}>{t(groupCaption(side, order))}</div>
        {shown.map((row) => {
          const rowKey = `gift:${row.gift.giftName}`;
          const move = (other: number | null) => (other === null ? null : () => edit((c) => swapGifts(c, row.index, other)));
          return (
            <GiftRowView
              key={`${row.index}:${row.gift.giftName}`}
              gameId={gameId}
              entry={entry}
              gift={row.gift}
              side={side}
              slot={row.slot}
              onUp={move(row.up)}
              onDown={move(row.down)}
              open={prefs.isExpanded(rowKey)}
              effects={effects}
              label={label}
              onToggle={() => prefs.toggleRow(rowKey)}
              onEdit={(change) => edit((c) => editGift(c, row.index, change))}
              onRemove={() => edit((c) => removeGift(c, row.index))}
            />
          );
        })}
        {over > 0 && <div style={captionStyle} data-note="rail-cap">{t('giftOrderCapNote', { n: slots, over })}</div>}
      </div>
    </Section>
  );
}

/** "GIFTS": every gift the game reacts to, grouped by the rail column it is drawn in. */
export function GiftTable({ gameId, entry, config, edit, label }: EditorTabProps) {
  const t = useTranslator();
  const { actions } = useLiveEditorPart();
  const { picking } = usePick('liveEditor', 'picking');
  const gifts = config.gifts;
  const giftsOff = !config.events.gift.enabled;
  return (
    <section data-section="gifts" aria-labelledby={`gifts-title-${gameId}`} style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
        <h3 id={`gifts-title-${gameId}`} style={{ margin: 0, fontSize: 12, fontWeight: 800, letterSpacing: '0.08em' }}>{t('lvGifts')}</h3>
        <span style={{ fontSize: 12, color: THEME.dim }}>{t('lvLiveOfCount', { live: gifts.filter((g) => g.enabled).length, total: gifts.length })}</span>
        <span style={{ marginInlineStart: 'auto', display: 'flex', gap: 8 }}>
          <RestoreButton onRestore={() => edit((c) => resetToDefault(c, entry))} />
          <button type="button" onClick={() => actions.setPicking('add')} style={smallButtonStyle(true)}>{t('lvAddGift')}</button>
        </span>
      </div>
      {giftsOff && <div style={{ ...captionStyle, color: THEME.warn }}>{t('lvGiftsOff')}</div>}
      {gifts.length === 0 && <div style={captionStyle}>{t('lvNoGiftsConfigured')}</div>}
      <div style={{ display: 'flex', flexDirection: 'column', gap: 10, opacity: giftsOff ? 0.45 : 1 }}>
        {GIFT_GROUPS.map((side) => (
          <GiftGroup key={side} gameId={gameId} entry={entry} edit={edit} label={label} side={side} gifts={gifts} />
        ))}
      </div>
      <UnlistedGiftsBox gameId={gameId} effect={unlistedEffect(entry)} setting={config.unlistedGifts} label={label}
        onChange={(unlistedGifts) => edit((c) => ({ ...c, unlistedGifts }))} />
      <div style={captionStyle}>{t('lvCatalogueNote')}</div>
      {picking === 'add' && (
        <GiftPicker
          taken={gifts.map((g) => g.giftName)}
          defaultEffect={giftEffects(entry)[0]}
          onClose={() => actions.setPicking(null)}
          onPick={(gift) => {
            actions.setPicking(null);
            edit((c) => addPickedGift(c, gift));
          }}
        />
      )}
    </section>
  );
}
