// The screenshots of a game: one large 16:9 picture and a row of thumbnails; a picture that
// fails to load leaves the list, so the next takes its place.
import './detailTexts';
import { useState } from 'react';
import { Icon } from '../../components/Icon';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';

export interface ScreenshotViewerProps {
  title: string;
  screenshots: readonly string[];
}

export function ScreenshotViewer({ title, screenshots }: ScreenshotViewerProps) {
  const t = useTranslator();
  const [failed, setFailed] = useState<readonly string[]>([]);
  const [selected, setSelected] = useState(0);
  const shown = screenshots.filter((s) => !failed.includes(s));
  const fail = (address: string) => setFailed((list) => (list.includes(address) ? list : [...list, address]));
  if (shown.length === 0) {
    return (
      <div data-detail="shots-none" style={{ display: 'flex', alignItems: 'center', gap: 10, padding: '18px 16px', borderRadius: 12, background: THEME.card, border: `1px solid ${THEME.line}`, color: THEME.dim, fontSize: 14 }}>
        <Icon name="photo_library" size={20} />
        {t('shotsNone')}
      </div>
    );
  }
  const index = Math.min(selected, shown.length - 1);
  const current = shown[index];
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
      <img key={current} src={current} alt={`${title} — ${t('shot')}`} onError={() => fail(current)}
        style={{ width: '100%', aspectRatio: '16 / 9', objectFit: 'cover', borderRadius: 12, background: THEME.card, display: 'block' }} />
      {shown.length > 1 && (
        <div style={{ display: 'flex', gap: 8, flexWrap: 'wrap' }}>
          {shown.map((address, i) => (
            <button key={address} type="button" aria-label={`${t('shot')} ${i + 1}`} aria-current={i === index || undefined} onClick={() => setSelected(i)}
              style={{ width: 96, height: 54, padding: 0, borderRadius: 8, overflow: 'hidden', cursor: 'pointer', opacity: i === index ? 1 : 0.62,
                border: `2px solid ${i === index ? THEME.accent : 'transparent'}`, background: THEME.card }}>
              <img src={address} alt="" onError={() => fail(address)} style={{ width: '100%', height: '100%', objectFit: 'cover', display: 'block' }} />
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
