import type { DriveInfo } from '../../native/records';
import type { Translate } from '../../i18n/translator';
import { useTranslator } from '../../i18n/TranslatorContext';
import { FONT_MONO, THEME } from '../../theme/theme';
import { formatBytes } from '../logic/format';
import { driveRow, type DriveRow } from '../logic/installPrompt';
import { ltrValue } from './bidi';

export interface DrivePickerProps {
  list: DriveInfo[];
  /** The library folder the question installs to now. */
  selected: string;
  /** Bytes the game needs. */
  needed: number;
  onPick(base: string): void;
}

function statusText(row: DriveRow, t: Translate): string {
  if (row.status === 'full') return t('qDiskFull');
  if (row.status === 'noWrite') return t('qDiskNoWrite');
  return t('qDiskFree', { f: ltrValue(formatBytes(row.drive.free)), t: ltrValue(formatBytes(row.drive.total)) });
}

/** The drives of the install question; a drive without room, or that cannot be written, cannot be picked. */
export function DrivePicker({ list, selected, needed, onPick }: DrivePickerProps) {
  const t = useTranslator();
  const rows = list.map((drive) => driveRow(drive, selected, needed));
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 8 }}>
      <div style={{ fontSize: 12, fontWeight: 700, color: THEME.dim }}>{t('qPickDisk')}</div>
      <ul style={{ maxHeight: 188, overflowY: 'auto', display: 'flex', flexDirection: 'column', gap: 6, margin: 0, padding: 0, listStyle: 'none' }}>
        {rows.map((row) => (
          <li key={`${row.drive.path}|${row.drive.base}`}>
            <button
              type="button"
              aria-disabled={!row.pickable}
              aria-current={row.selected || undefined}
              onClick={() => {
                if (row.pickable && !row.selected) onPick(row.drive.base);
              }}
              style={{
                display: 'flex',
                flexDirection: 'column',
                gap: 6,
                width: '100%',
                padding: '9px 12px',
                borderRadius: 10,
                textAlign: 'start',
                color: THEME.text,
                background: row.selected ? 'rgba(91,127,224,0.14)' : THEME.surface,
                border: `1px solid ${row.selected ? THEME.accent : THEME.line}`,
                opacity: row.pickable ? 1 : 0.42,
                cursor: row.pickable ? 'pointer' : 'not-allowed',
              }}
            >
              <span style={{ display: 'flex', alignItems: 'baseline', gap: 8, width: '100%', fontSize: 13 }}>
                <strong dir="ltr" style={{ fontFamily: FONT_MONO }}>{row.path}</strong>
                <span style={{ color: THEME.dim }}>
                  {row.drive.label}
                  {row.drive.removable && ' · USB'}
                </span>
                <span style={{ marginInlineStart: 'auto', fontSize: 12, color: row.status === 'free' ? THEME.dim : THEME.bad }}>
                  {statusText(row, t)}
                </span>
              </span>
              <span style={{ display: 'block', width: '100%', height: 4, borderRadius: 4, background: THEME.line, overflow: 'hidden' }}>
                <span
                  data-testid="drive-used"
                  style={{ display: 'block', height: '100%', width: `${row.usedPercent}%`, background: row.pickable ? THEME.accent : THEME.bad }}
                />
              </span>
              {row.base !== undefined && (
                <span dir="ltr" style={{ fontFamily: FONT_MONO, fontSize: 11, color: THEME.faint }}>
                  {row.base}
                </span>
              )}
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}
