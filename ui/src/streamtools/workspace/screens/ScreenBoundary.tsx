// One tool screen's own error boundary: a screen that fails to render shows its own notice
// with "Try again", while the sidebar, the header, the feed rail and the other screens stay.
import { Component, type ErrorInfo, type ReactNode } from 'react';
import { Icon } from '../../../components/Icon';
import { useTranslator } from '../../../i18n/TranslatorContext';
import { THEME } from '../../../theme/theme';
import '../../screenKit/screenTexts';

export class ScreenBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('[tools] a screen failed to render', error, info.componentStack);
  }

  render() {
    return this.state.failed ? <ScreenFailed onRetry={() => this.setState({ failed: false })} /> : this.props.children;
  }
}

function ScreenFailed({ onRetry }: { onRetry(): void }) {
  const t = useTranslator();
  return (
    <section role="alert" data-screen-failed
      style={{ maxWidth: 520, margin: '48px auto', padding: 24, borderRadius: 16, background: THEME.card, border: `1px solid ${THEME.line}`, textAlign: 'center' }}>
      <Icon name="warning" size={30} style={{ color: THEME.bad }} />
      <h2 style={{ margin: '10px 0 6px', fontSize: 19, color: THEME.text }}>{t('wsScreenFailedTitle')}</h2>
      <p style={{ margin: '0 0 16px', color: THEME.dim, fontSize: 14, lineHeight: 1.5 }}>{t('wsScreenFailedBody')}</p>
      <button type="button" onClick={onRetry}
        style={{ height: 40, padding: '0 16px', borderRadius: 10, border: `1px solid ${THEME.lineStrong}`, background: 'transparent', color: THEME.text, fontSize: 14, fontWeight: 700, display: 'inline-flex', alignItems: 'center', gap: 8, cursor: 'pointer' }}>
        <Icon name="refresh" size={18} />
        {t('wsTryAgain')}
      </button>
    </section>
  );
}
