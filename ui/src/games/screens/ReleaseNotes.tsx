// A game's release notes: the first five as published, the latest version's marked.
import { withoutBidiControls } from '../../shared/isolatedText';
import './detailTexts';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { formatDetailDate, type ReleaseNote } from '../logic/detail';

export function ReleaseNotes({ notes, latest }: { notes: readonly ReleaseNote[]; latest: string }) {
  const t = useTranslator();
  if (notes.length === 0) {
    return (
      <div style={{ display: 'flex', alignItems: 'center', gap: 10, color: THEME.dim, fontSize: 14 }}>
        <Icon name="new_releases" size={20} />
        {t('notesNone', { v: latest })}
      </div>
    );
  }
  return (
    <ol style={{ listStyle: 'none', margin: 0, padding: 0, display: 'flex', flexDirection: 'column', gap: 10 }}>
      {notes.map((note, i) => {
        const isLatest = note.version === latest;
        return (
          <li key={`${note.version}-${i}`} data-note={isLatest ? 'latest' : 'older'}
            style={{ padding: '12px 14px', borderRadius: 12, background: THEME.card, border: `1px solid ${isLatest ? THEME.accent : THEME.line}` }}>
            <div style={{ display: 'flex', gap: 10, alignItems: 'baseline', flexWrap: 'wrap' }}>
              <span style={{ fontWeight: 800, fontSize: 14, color: isLatest ? THEME.text : THEME.dim }}>{t('notesVer', { v: note.version })}</span>
              {note.date && <span style={{ fontSize: 12, color: THEME.faint }}>{formatDetailDate(note.date, t('locale'))}</span>}
            </div>
            {note.title && <div dir="auto" style={{ marginTop: 4, fontWeight: 700, fontSize: 14, overflowWrap: 'anywhere' }}>{withoutBidiControls(note.title)}</div>}
            {note.body && <div dir="auto" style={{ marginTop: 4, fontSize: 13, lineHeight: 1.5, color: THEME.dim, whiteSpace: 'pre-line', overflowWrap: 'anywhere' }}>{withoutBidiControls(note.body)}</div>}
          </li>
        );
      })}
    </ol>
  );
}
