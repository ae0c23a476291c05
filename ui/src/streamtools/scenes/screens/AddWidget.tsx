// "Add a widget": the button that opens the kinds to choose from, closed again once one is added.
import { useState } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import type { WidgetKind } from '../../config';
import { kindLabel, WIDGET_KIND_TABLE } from '../logic/widgetKinds';
import { Button } from './fields';

export function AddWidget({ kinds, onAdd }: { kinds: readonly WidgetKind[]; onAdd(kind: WidgetKind): void }) {
  const t = useTranslator();
  const [adding, setAdding] = useState(false);
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8, alignItems: 'flex-start' }}>
      <button type="button" aria-expanded={adding} onClick={() => setAdding((on) => !on)}
        style={{ display: 'inline-flex', alignItems: 'center', gap: 6, height: 34, padding: '0 14px', borderRadius: 9, border: `1px dashed ${THEME.accent}`, background: 'transparent', color: THEME.text, fontSize: 13, fontWeight: 700, cursor: 'pointer' }}>
        <Icon name="add" size={17} />
        {t('scAddWidget')}
      </button>
      {adding && (
        <div role="group" aria-label={t('scAddWidget')} style={{ display: 'flex', flexWrap: 'wrap', gap: 8 }}>
          {kinds.map((kind) => (
            <Button key={kind} icon={WIDGET_KIND_TABLE[kind].icon} onClick={() => {
              onAdd(kind);
              setAdding(false);
            }}>
              {kindLabel(t, kind)}
            </Button>
          ))}
        </div>
      )}
    </div>
  );
}
