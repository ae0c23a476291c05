import { useState } from 'react';
import { BrandLockup } from '../../components/BrandLockup';
import { Icon } from '../../components/Icon';
import { PrimaryButton } from '../../components/PrimaryButton';
import { WindowStrip } from '../../components/WindowStrip';
import { SITE_HOST } from '../../shared/config';
import { openExternal } from '../../shared/openExternal';
import { useTranslator } from '../../i18n/TranslatorContext';
import { THEME } from '../../theme/theme';
import { acceptLegal, LEGAL_DOCUMENTS } from '../logic/legal';

export interface LegalAcceptanceProps {
  /** Called once the current terms are stored as accepted. */
  onAccepted: () => void;
}

/** The full-window acceptance of the terms, privacy policy and licence. */
export function LegalAcceptance({ onAccepted }: LegalAcceptanceProps) {
  const t = useTranslator();
  const [ticked, setTicked] = useState(false);
  const [mustAccept, setMustAccept] = useState(false);

  const accept = () => {
    if (!ticked) {
      setMustAccept(true);
      return;
    }
    acceptLegal();
    onAccepted();
  };

  return (
    <div style={{ display: 'flex', flexDirection: 'column', height: '100%', background: THEME.bg, color: THEME.text }}>
      <WindowStrip />
      {/* The stage stays put and its backdrop fills it; the text scrolls inside it. */}
      <main className="zl-stage" style={{ flex: 1, minHeight: 0, background: THEME.surface }}>
        <div data-legal-scroll style={{ height: '100%', overflowY: 'auto' }}>
          <div style={{ maxWidth: 640, margin: '0 auto', padding: '36px 28px', display: 'flex', flexDirection: 'column', gap: 18 }}>
            <BrandLockup />
            <h1 style={{ margin: 0, fontSize: 24, fontWeight: 800 }}>{t('legalTitle')}</h1>
            <p style={{ margin: 0, fontSize: 14, lineHeight: 1.55, color: THEME.dim }}>{t('legalBody')}</p>
            {LEGAL_DOCUMENTS.map((doc) => <LegalDocumentCard key={doc.id} doc={doc} />)}
            <label style={{ display: 'flex', alignItems: 'flex-start', gap: 10, fontSize: 14, lineHeight: 1.45, cursor: 'pointer' }}>
              <input
                type="checkbox"
                checked={ticked}
                onChange={(event) => {
                  setTicked(event.target.checked);
                  if (event.target.checked) setMustAccept(false);
                }}
                style={{ width: 17, height: 17, marginTop: 2, accentColor: THEME.accent }}
              />
              {t('legalAcceptLabel')}
            </label>
            {mustAccept && (
              <span role="alert" style={{ display: 'flex', alignItems: 'center', gap: 6, fontSize: 13, color: THEME.bad }}>
                <Icon name="error" size={15} />
                {t('legalMustAccept')}
              </span>
            )}
            <div style={{ width: 240 }}>
              <PrimaryButton label={t('legalAccept')} action={accept} />
            </div>
          </div>
        </div>
      </main>
    </div>
  );
}

/** One of the documents: its title, a link to read it on the website, and its main points. */
function LegalDocumentCard({ doc }: { doc: (typeof LEGAL_DOCUMENTS)[number] }) {
  const t = useTranslator();
  return (
    <section
      style={{ background: THEME.card, border: `1px solid ${THEME.line}`, borderRadius: THEME.radius, padding: '16px 18px' }}
    >
      <div style={{ display: 'flex', alignItems: 'center', gap: 10 }}>
        <Icon name={doc.icon} size={20} style={{ color: THEME.accent2 }} />
        <h2 style={{ margin: 0, fontSize: 15, fontWeight: 700, flex: 1 }}>{t(doc.titleKey)}</h2>
        <button
          type="button"
          title={t('legalOpenSite')}
          onClick={() => void openExternal(`${SITE_HOST}${doc.path}`)}
          style={{
            display: 'inline-flex',
            alignItems: 'center',
            gap: 5,
            background: 'transparent',
            border: 'none',
            color: THEME.accent2,
            fontSize: 13,
            fontWeight: 600,
            cursor: 'pointer',
          }}
        >
          {t('legalRead')}
          <Icon name="open_in_new" size={15} />
        </button>
      </div>
      <ul style={{ margin: '10px 0 0', paddingInlineStart: 22, display: 'flex', flexDirection: 'column', gap: 5 }}>
        {doc.pointKeys.map((key) => (
          <li key={key} style={{ fontSize: 13, lineHeight: 1.5, color: THEME.dim }}>
            {t(key)}
          </li>
        ))}
      </ul>
    </section>
  );
}
