import type { Dispatch, SetStateAction } from 'react';
import { useTranslator } from '../i18n/TranslatorContext';
import { BrandLockup } from '../components/BrandLockup';
import { Field } from '../components/Field';
import { inputStyle } from '../components/inputStyle';
import type { Settings } from '../shared/settings';
import { LANGUAGES, isLanguageCode, type LanguageCode } from '../i18n/languages';
import { THEME } from '../theme/theme';
import { HotkeyList } from './HotkeyList';

export interface FoundationFrameProps {
  language: LanguageCode;
  onLanguage: (code: LanguageCode) => void;
  settings: Settings;
  setSettings: Dispatch<SetStateAction<Settings>>;
}

const cardStyle = {
  background: THEME.card,
  border: `1px solid ${THEME.line}`,
  borderRadius: THEME.radius,
  padding: 22,
  display: 'flex',
  flexDirection: 'column',
  gap: 16,
} as const;

/** The page's frame until the screens arrive: title strip, language choice and the hotkeys. */
export function FoundationFrame({ language, onLanguage, settings, setSettings }: FoundationFrameProps) {
  const t = useTranslator();
  return (
    <div style={{ display: 'flex', flexDirection: 'column', height: '100%', background: THEME.bg, color: THEME.text }}>
      <header
        style={{
          height: 38,
          flex: 'none',
          display: 'flex',
          alignItems: 'center',
          gap: 12,
          paddingInline: 14,
          background: THEME.panel,
          borderBottom: `1px solid ${THEME.line}`,
        }}
      >
        <BrandLockup height={17} />
        <span style={{ width: 1, height: 16, background: THEME.lineStrong }} />
        <span className="zl-header-sub" style={{ fontSize: 12, color: THEME.dim }}>
          {t('appSub')}
        </span>
        <span
          style={{
            fontSize: 10,
            fontWeight: 800,
            letterSpacing: 0.6,
            color: THEME.accent2,
            border: `1px solid ${THEME.lineStrong}`,
            borderRadius: 6,
            padding: '2px 6px',
          }}
        >
          {t('betaBadge')}
        </span>
      </header>
      <main className="zl-stage" style={{ flex: 1, minHeight: 0, background: THEME.surface }}>
        {/* The backdrop stays put while the content scrolls over it. */}
        <div style={{ height: '100%', overflowY: 'auto' }}>
          <div
            className="zl-page"
            style={{ maxWidth: 760, margin: '0 auto', padding: '36px 28px', display: 'flex', flexDirection: 'column', gap: 20 }}
          >
            <BrandLockup />
            <section style={cardStyle}>
              <Field label={t('gLang')}>
                <select
                  aria-label={t('gLang')}
                  value={language}
                  onChange={(event) => {
                    if (isLanguageCode(event.target.value)) onLanguage(event.target.value);
                  }}
                  style={{ ...inputStyle, background: THEME.raised }}
                >
                  {LANGUAGES.map((option) => (
                    <option key={option.code} value={option.code}>
                      {option.label}
                    </option>
                  ))}
                </select>
              </Field>
            </section>
            <section style={cardStyle}>
              <HotkeyList settings={settings} setSettings={setSettings} />
            </section>
          </div>
        </div>
      </main>
    </div>
  );
}
