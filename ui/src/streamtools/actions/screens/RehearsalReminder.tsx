// Above the rules: asks the bridge every 30 s whether the rules were rehearsed as they are now.
import { useEffect, useState } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import { rehearsalState } from '../../bridge';
import { rehearsalReminder } from '../logic/ruleParts';
import { Button } from './controls';

export function RehearsalReminder({ onRehearse }: { onRehearse(): void }) {
  const t = useTranslator();
  const [reminder, setReminder] = useState<'never' | 'changed' | null>(null);
  useEffect(() => {
    let live = true;
    const ask = () =>
      rehearsalState().then(
        (state) => live && setReminder(rehearsalReminder(state)),
        () => undefined,
      );
    void ask();
    const timer = setInterval(() => void ask(), 30000);
    return () => {
      live = false;
      clearInterval(timer);
    };
  }, []);
  if (reminder === null) return null;
  return (
    <div data-rehearsal-reminder role="status"
      style={{ display: 'flex', alignItems: 'center', gap: 12, padding: '10px 14px', borderRadius: 10, border: `1px solid ${THEME.warn}`, background: THEME.card }}>
      <span style={{ flex: 1, fontSize: 13, color: THEME.text }}>{t(reminder === 'never' ? 'acNeverRehearsed' : 'acChangedSince')}</span>
      <Button icon="fact_check" onClick={onRehearse}>
        {t('acRehearse')}
      </Button>
    </div>
  );
}
