// The mini window's page: the quick control panel over the bridge's configuration, or a card
// saying the LIVE services are not running. Closing closes the window itself.
import { DirectionProvider } from '@radix-ui/react-direction';
import { useMemo } from 'react';
import { Icon } from '../../../components/Icon';
import { languageDirection, type LanguageCode } from '../../../i18n/languages';
import { makeTranslator } from '../../../i18n/translator';
import { TranslatorProvider, useTranslator } from '../../../i18n/TranslatorContext';
import { isDesktopApp } from '../../../native';
import { getCurrentWindow } from '../../../native/window';
import { THEME } from '../../../theme/theme';
import { useFeedConnected } from '../../bridge';
import { QuickPanel } from '../../quickpanel/screens/QuickPanel';
import '../../screenKit/screenTexts';
import { useMiniConfig } from '../useMiniConfig';

const closeWindow = () => {
  if (isDesktopApp()) getCurrentWindow().close().catch(() => undefined);
};

export function MiniPanelRoot({ language }: { language: LanguageCode }) {
  const t = useMemo(() => makeTranslator(language), [language]);
  return (
    <DirectionProvider dir={languageDirection(language)}>
      <TranslatorProvider value={t}>
        <div data-frame="mini-root" dir={languageDirection(language)} style={{ height: '100vh', boxSizing: 'border-box' }}>
          <MiniPanel />
        </div>
      </TranslatorProvider>
    </DirectionProvider>
  );
}

function MiniPanel() {
  const { config, failed, handshakeDone, edit } = useMiniConfig();
  const connected = useFeedConnected(handshakeDone);
  if (!config) return <OfflineCard />;
  return <QuickPanel config={config} connected={connected} onChange={edit} onClose={closeWindow} failed={failed} />;
}

function OfflineCard() {
  const t = useTranslator();
  return (
    <section data-mini-offline aria-label={t('wsOfflineTitle')}
      style={{ height: '100%', boxSizing: 'border-box', borderRadius: 14, background: 'rgba(15,18,24,0.98)', border: `1px solid ${THEME.lineStrong}`,
        display: 'flex', flexDirection: 'column', alignItems: 'center', justifyContent: 'center', gap: 14, padding: 20, textAlign: 'center', color: THEME.text }}>
      <Icon name="cloud_off" size={34} style={{ color: THEME.warn }} />
      <p style={{ margin: 0, fontSize: 14, fontWeight: 700 }}>{t('wsOfflineTitle')}</p>
      <button type="button" onClick={closeWindow}
        style={{ height: 32, padding: '0 16px', borderRadius: 9, border: `1px solid ${THEME.lineStrong}`, background: THEME.raised, color: THEME.text, fontSize: 13, fontWeight: 700, cursor: 'pointer' }}>
        {t('qpClose')}
      </button>
    </section>
  );
}
