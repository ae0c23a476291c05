// The repair sent to the background: a small button at the bottom end corner that opens it again.
import './repairTexts';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { repairProgressLine, type RepairState } from '../logic/repairState';

export interface RepairChipProps {
  repair: RepairState;
  onOpen(): void;
}

/** The corner kept free for a round button: its 52 px, its 22 px margin and a 12 px gap. */
const CORNER_BUTTON_SLOT = 22 + 52 + 12;

function chipIcon(repair: RepairState) {
  if (!repair.done) return <Icon name="progress_activity" size={18} style={{ color: THEME.accent2, animation: 'zl-spin 900ms linear infinite' }} />;
  return repair.report?.ok ? <Icon name="check_circle" size={18} style={{ color: THEME.good }} /> : <Icon name="error" size={18} style={{ color: THEME.bad }} />;
}

export function RepairChip({ repair, onOpen }: RepairChipProps) {
  const t = useTranslator();
  return (
    <button type="button" data-repair="chip" title={t('rpReopen')} onClick={onOpen}
      style={{
        // Beside the corner's round button (the creator page's assistant, 52 px at 22 px from
        // the corner), centred on it, so the two never cover each other in either direction.
        position: 'fixed', insetInlineEnd: CORNER_BUTTON_SLOT, bottom: 29, zIndex: 30, display: 'inline-flex', alignItems: 'center', gap: 10,
        padding: '9px 16px', borderRadius: 999, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised, color: THEME.text,
        boxShadow: '0 10px 30px rgba(0,0,0,0.45)', cursor: 'pointer', fontSize: 13,
      }}>
      {chipIcon(repair)}
      <span style={{ fontWeight: 700 }}>{t('repairT')}</span>
      <span style={{ color: THEME.dim }}>{repairProgressLine(repair, t)}</span>
    </button>
  );
}
