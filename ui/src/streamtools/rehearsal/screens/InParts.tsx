// A long list of the verdict shown in parts: its first rows, and "Show all {n}" for the rest,
// so a verdict of thousands of rows appears at once and the page stays usable.
import { useState, type CSSProperties, type ReactNode } from 'react';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { PlainButton } from '../../setup/screens/ScreenBits';
import { groupNumber } from '../logic/codes';

/** The rows a long list shows before "Show all". */
export const PART_ROWS = 50;

export function InParts<T>({ items, render, style, locale }: {
  items: readonly T[];
  render(item: T, index: number): ReactNode;
  style: CSSProperties;
  locale: string;
}) {
  const t = useTranslator();
  const [all, setAll] = useState(false);
  const shown = all || items.length <= PART_ROWS ? items : items.slice(0, PART_ROWS);
  return (
    <>
      <ul style={style}>{shown.map(render)}</ul>
      {shown.length < items.length && (
        <div data-show-all>
          <PlainButton label={t('rhShowAll', { n: groupNumber(locale, items.length) })} icon="expand_more" onClick={() => setAll(true)} />
        </div>
      )}
    </>
  );
}
