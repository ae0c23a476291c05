import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { supportedLiveEvents } from '../logic/catalogueEntry';
import { firstRailIcon, railAtDefault, railPercent, setRailScale } from '../logic/configEdits';
import { RAIL_SCALE_MAX, RAIL_SCALE_MIN } from '../logic/constants';
import { giftIconSource } from '../logic/giftIcon';
import type { EditorTabProps } from './editorTabProps';
import { boxStyle, captionStyle, headingStyle, smallButtonStyle } from './look';
import '../editorTexts';

/** The slider's step. */
const RAIL_SCALE_STEP = 0.05;

/** "On screen": the size of the gift rail, with a preview. */
export function LookTab({ entry, config, edit }: EditorTabProps) {
  const t = useTranslator();
  if (!supportedLiveEvents(entry).includes('gift')) {
    return <div style={{ ...boxStyle, ...captionStyle }}>{t('lvNoRail')}</div>;
  }
  const scale = config.railScale;
  const percent = `${railPercent(scale)}%`;
  const icon = giftIconSource(firstRailIcon(config));
  return (
    <div style={boxStyle} data-box="rail">
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <span style={headingStyle}>{t('railScaleTitle')}</span>
        <span data-value="rail" style={{ fontSize: 13, fontWeight: 800, fontVariantNumeric: 'tabular-nums' }}>{percent}</span>
        <button type="button" disabled={railAtDefault(scale)} onClick={() => edit((c) => setRailScale(c, 1))}
          style={{ ...smallButtonStyle(false), marginInlineStart: 'auto', opacity: railAtDefault(scale) ? 0.5 : 1 }}>
          {t('railScaleReset')}
        </button>
      </div>
      <input
        type="range"
        min={RAIL_SCALE_MIN}
        max={RAIL_SCALE_MAX}
        step={RAIL_SCALE_STEP}
        value={scale}
        aria-label={t('railScaleTitle')}
        aria-valuetext={percent}
        onChange={(event) => edit((c) => setRailScale(c, Number(event.target.value)))}
        style={{ width: '100%', accentColor: THEME.accent }}
      />
      <div data-preview="rail" aria-hidden="true" style={{ display: 'flex', alignItems: 'center', gap: 8, minHeight: 60, padding: '6px 10px', borderRadius: 10, background: THEME.surface }}>
        {icon && <img src={icon} alt="" style={{ width: 20 * scale, height: 20 * scale }} />}
        <span style={{ fontSize: 11 * scale, fontWeight: 800, color: THEME.good }}>+100</span>
      </div>
      <div style={captionStyle}>{t('railScaleHint')}</div>
    </div>
  );
}
