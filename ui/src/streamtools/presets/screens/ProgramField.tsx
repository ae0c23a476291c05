// The program a pack's key presses go into: the field to type it, and the program the applied
// rules use with "Use this program" when the typed one differs.
import { IsolatedText } from '../../../components/IsolatedText';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { isolated } from '../../../shared/isolatedText';
import { THEME } from '../../../theme/theme';

export function ProgramField({ target, onType }: { target: string; onType(typed: string): void }) {
  const t = useTranslator();
  return (
    <label style={{ display: 'flex', flexDirection: 'column', gap: 5, fontSize: 13, color: THEME.text, fontWeight: 600 }}>
      {t('psTargetLabel')}
      <input value={target} onChange={(event) => onType(event.target.value)} placeholder={t('psTargetPlaceholder')} spellCheck={false}
        style={{ height: 36, padding: '0 10px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: THEME.surface, color: THEME.text, fontSize: 13 }} />
      <span style={{ fontSize: 12, fontWeight: 400, color: THEME.dim }}>{t('psTargetHint')}</span>
    </label>
  );
}

export function ProgramInUse({ inUse, offersRetarget, onUse }: { inUse: readonly string[]; offersRetarget: boolean; onUse(): void }) {
  const t = useTranslator();
  return (
    <p data-program-in-use style={{ margin: 0, fontSize: 12, color: THEME.text, display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap' }}>
      <span><IsolatedText text={t('psUsesProgram', { program: inUse.map(isolated).join(', ') })} /></span>
      {offersRetarget && (
        <button type="button" onClick={onUse}
          style={{ height: 28, padding: '0 14px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 12, fontWeight: 700, cursor: 'pointer' }}>
          {t('psUseProgram')}
        </button>
      )}
    </p>
  );
}
