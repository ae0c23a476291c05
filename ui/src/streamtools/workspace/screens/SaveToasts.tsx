// Tells the configuration's failed and refused saves as toasts; it shows nothing itself.
import { useEffect, useRef } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import type { SavedRecord } from '../../../shared/savedRecord';
import { useSavedRecord } from '../../../shared/useSavedRecord';
import { errorText, StoredRecordReplaced } from '../../bridge';
import type { OverlayConfig } from '../../config';
import { saveErrorText } from '../logic/saveError';

export function SaveToasts({ record, flash }: { record: SavedRecord<OverlayConfig>; flash(message: string): void }) {
  const t = useTranslator();
  const saved = useSavedRecord(record);
  // A save that fails is told once, when it starts failing; it stays pending and is retried.
  const failure = saved.state.kind === 'failed' ? saved.state.reason : null;
  const view = saved.view;
  const told = useRef<unknown>(null);
  useEffect(() => {
    if (failure === null) {
      told.current = null;
      return;
    }
    if (told.current !== null) return;
    told.current = failure;
    const text = failure instanceof StoredRecordReplaced
      ? t('wsReplacedNotSaved')
      : saveErrorText(errorText(t, failure), view?.actions ?? [], { outOfRange: t('wsRuleOutOfRange'), thisRule: t('wsThisRule') });
    flash(t('wsCouldNotSave', { e: text }));
  }, [failure, view, t, flash]);

  // A change the check refuses is not written; it is told here unless its field showed it.
  useEffect(() => {
    if (saved.refused.length === 0) return;
    for (const refusal of saved.refused) {
      const text = saveErrorText(refusal.reason, view?.actions ?? [], { outOfRange: t('wsRuleOutOfRange'), thisRule: t('wsThisRule') });
      flash(t('wsCouldNotSave', { e: text }));
    }
    record.clearRefused();
  }, [saved.refused, view, record, t, flash]);

  return null;
}
