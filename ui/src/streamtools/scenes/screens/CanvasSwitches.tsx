// The canvas editor's two switches: snapping to the grid and the safe-area strips.
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';

type Props = { snap: boolean; setSnap(on: boolean): void; safeArea: boolean; setSafeArea(on: boolean): void };

export function CanvasSwitches({ snap, setSnap, safeArea, setSafeArea }: Props) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexWrap: 'wrap', gap: 16, alignItems: 'center', fontSize: 13, color: THEME.text }}>
      <label style={{ display: 'inline-flex', gap: 6, alignItems: 'center' }}>
        <input type="checkbox" checked={snap} onChange={(e) => setSnap(e.target.checked)} />
        {t('scSnap')}
      </label>
      <label title={t('scSafeAreaTip')} style={{ display: 'inline-flex', gap: 6, alignItems: 'center' }}>
        <input type="checkbox" checked={safeArea} onChange={(e) => setSafeArea(e.target.checked)} />
        {t('scSafeArea')}
      </label>
    </div>
  );
}
