import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { updateAllButtons } from '../logic/downloads';

export interface UpdateAllButtonsProps {
  /** Number of games with an update available. */
  pending: number;
  /** Some queue item is waiting or active. */
  busy: boolean;
  onUpdateAll(): void;
  onStop(): void;
}

const buttonStyle = { height: 34, padding: '0 14px', borderRadius: 9, fontSize: 13, fontWeight: 700, display: 'inline-flex', alignItems: 'center', gap: 7, cursor: 'pointer' } as const;

/** "Update all (n)" while updates wait, "Stop queue" while the queue runs; nothing otherwise. */
export function UpdateAllButtons({ pending, busy, onUpdateAll, onStop }: UpdateAllButtonsProps) {
  const t = useTranslator();
  const shown = updateAllButtons(pending, busy);
  if (!shown) return null;
  return (
    <div style={{ display: 'inline-flex', gap: 8 }}>
      {shown.updateAll && (
        <button type="button" onClick={onUpdateAll} style={{ ...buttonStyle, border: 'none', background: THEME.accent, color: '#fff' }}>
          <Icon name="download" size={17} />
          {t('qUpdateAll', { n: pending })}
        </button>
      )}
      {shown.stop && (
        <button type="button" onClick={onStop} style={{ ...buttonStyle, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text }}>
          <Icon name="stop" size={17} />
          {t('qStop')}
        </button>
      )}
    </div>
  );
}
