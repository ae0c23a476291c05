// One pack on the presets screen: its state against the configuration, Apply, the two-press
// Remove (naming the rules the streamer changed), and the details with the caveat, the clash
// warning and the program field with the program the applied rules use.
import { useDirection } from '@radix-ui/react-direction';
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { IsolatedText } from '../../../components/IsolatedText';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';
import { bilingualDisplay, type OverlayConfig } from '../../config';
import '../../screenKit/screenTexts';
import type { PresetPack } from '../logic/packBuilders';
import { ProgramField, ProgramInUse } from './ProgramField';
import { usePackCard } from './usePackCard';

const CLASH_WORDS_SHOWN = 6;

export interface PackCardProps {
  pack: PresetPack;
  suits: boolean;
  config: OverlayConfig;
  editConfig(next: OverlayConfig): void;
  flash(message: string): void;
}

export function PackCard({ pack, suits, config, editConfig, flash }: PackCardProps) {
  const t = useTranslator();
  const dir = useDirection() === 'rtl' ? 'rtl' : 'ltr';
  const [expanded, setExpanded] = useState(false);
  const {
    setTyped, removeArmed, pressesKeys, inUse, target, offersRetarget, removal, blocked, progress, applied, full, clashes,
    apply, pointAtTyped, remove,
  } = usePackCard(pack, config, editConfig, flash, expanded);

  const name = bilingualDisplay(pack.name, dir);
  const chip = (text: string, colour: string) => (
    <span style={{ fontSize: 11, fontWeight: 700, padding: '2px 8px', borderRadius: 999, color: colour, border: `1px solid ${colour}66` }}>{text}</span>
  );
  const button = (primary: boolean, disabled = false) => ({
    height: 34, padding: '0 14px', borderRadius: 9, border: primary ? 'none' : `1px solid ${THEME.lineStrong}`,
    background: primary ? (disabled ? '#39404F' : THEME.accent) : 'transparent', color: primary ? '#fff' : THEME.text,
    fontSize: 13, fontWeight: 700, cursor: disabled ? 'default' : 'pointer',
  }) as const;
  const actions = (
    <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
      <button type="button" disabled={blocked} onClick={apply} style={button(true, blocked)}>{full ? t('psApplyAgain') : t('psApply')}</button>
      {applied > 0 && (
        <button type="button" onClick={remove} style={{ ...button(false), color: removeArmed ? THEME.warn : THEME.text }}>
          {removeArmed ? t('psClickAgain') : t('psRemove')}
        </button>
      )}
      {removeArmed && removal && removal.changed > 0 && (
        <p data-remove-confirm role="alert" style={{ margin: 0, flexBasis: '100%', fontSize: 12, color: THEME.warn, lineHeight: 1.5 }}>
          {t('psRemoveChanged', { pack: name, n: removal.rules, c: removal.changed })}
        </p>
      )}
    </div>
  );

  return (
    <article data-pack={pack.id} aria-label={name}
      style={{ display: 'flex', flexDirection: 'column', gap: 10, padding: 16, borderRadius: 14, background: THEME.card, border: `1px solid ${suits ? `${THEME.accent}66` : THEME.line}` }}>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
        <Icon name={pack.icon} size={22} style={{ color: THEME.accent2 }} />
        <h3 style={{ margin: 0, fontSize: 15, color: THEME.text }}>{name}</h3>
        {suits && chip(t('psSuits'), THEME.accent2)}
        {applied > 0 && (full ? chip(t('psApplied'), THEME.good) : chip(t('psPartly', { applied: progress.appliedRules, total: progress.totalRules }), THEME.warn))}
      </div>
      <p style={{ margin: 0, fontSize: 13, color: THEME.dim, lineHeight: 1.5 }}>{bilingualDisplay(pack.summary, dir)}</p>
      <p style={{ margin: 0, fontSize: 12, color: THEME.dim }}>
        {t('psCounts', { rules: pack.rules.length, widgets: pack.widgets?.length ?? 0 })}
        {pressesKeys && ` · ${t('psPressesKeys')}`}
      </p>
      {!expanded && actions}
      {expanded && (
        <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
          <p style={{ margin: 0, fontSize: 13, color: THEME.text, lineHeight: 1.55 }}>{bilingualDisplay(pack.detail, dir)}</p>
          {pack.caveat && (
            <p style={{ margin: 0, fontSize: 12, color: THEME.warn, lineHeight: 1.5, display: 'flex', gap: 6 }}>
              <Icon name="info" size={16} />
              <span>{bilingualDisplay(pack.caveat, dir)}</span>
            </p>
          )}
          {clashes.length > 0 && (
            <p role="alert" style={{ margin: 0, fontSize: 12, color: THEME.warn, lineHeight: 1.5 }}>
              <IsolatedText text={t('psClash', { words: clashes.slice(0, CLASH_WORDS_SHOWN).map(isolated).join(', ') })} />
            </p>
          )}
          {pressesKeys && <ProgramField target={target} onType={setTyped} />}
          {inUse.length > 0 && <ProgramInUse inUse={inUse} offersRetarget={offersRetarget} onUse={pointAtTyped} />}
          {actions}
          {blocked && <p style={{ margin: 0, fontSize: 12, color: THEME.warn }}>{t('psTargetBlank')}</p>}
        </div>
      )}
      <button type="button" aria-expanded={expanded} onClick={() => setExpanded((open) => !open)}
        style={{ alignSelf: 'flex-start', border: 'none', background: 'transparent', color: THEME.accent2, fontSize: 12, fontWeight: 700, padding: 0, cursor: 'pointer', display: 'inline-flex', alignItems: 'center', gap: 4 }}>
        <Icon name={expanded ? 'expand_less' : 'expand_more'} size={16} />
        {expanded ? t('psHide') : t('psShow')}
      </button>
    </article>
  );
}
