import { Component, type ErrorInfo, type ReactNode } from 'react';
import { initialLanguage } from '../i18n/languages';
import { makeTranslator, type TextKey } from '../i18n/translator';
import { THEME } from '../theme/theme';
import { Icon } from '../components/Icon';
import { WindowStrip } from '../components/WindowStrip';
import { TranslatorProvider } from '../i18n/TranslatorContext';

/** The error screen's English texts, used when the stored language's lookup fails. */
export const ERROR_SCREEN_ENGLISH = {
  ebOfflineT: 'No internet connection',
  ebOfflineB: "Zolvex can't reach the internet. Your games and settings are safe — reconnect and this will pick up on its own.",
  ebTryAgain: 'Try again',
  ebFatalT: 'Something went wrong',
  ebFatalB: 'The launcher hit an error it could not recover from. Your games and settings are safe.',
  ebReload: 'Reload',
  ebDetails: 'Details',
} satisfies Partial<Record<TextKey, string>>;

/** A text of the stored language; the English text when the key is missing or the lookup fails. */
export function errorScreenText(key: keyof typeof ERROR_SCREEN_ENGLISH): string {
  try {
    const text = makeTranslator(initialLanguage())(key);
    return text && text !== key ? text : ERROR_SCREEN_ENGLISH[key];
  } catch {
    return ERROR_SCREEN_ENGLISH[key];
  }
}

const isOffline = () => globalThis.navigator?.onLine === false;

interface ErrorBoundaryState {
  error: Error | null;
  offlineAtError: boolean;
  offlineNow: boolean;
}

/** Shows a recovery screen instead of a blank window when rendering fails below it. */
export class ErrorBoundary extends Component<{ children: ReactNode }, ErrorBoundaryState> {
  state: ErrorBoundaryState = { error: null, offlineAtError: false, offlineNow: isOffline() };

  static getDerivedStateFromError(error: unknown): Partial<ErrorBoundaryState> {
    return { error: error instanceof Error ? error : new Error(String(error)), offlineAtError: isOffline() };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error('[launcher] fatal render error', error, info.componentStack);
  }

  componentDidMount() {
    window.addEventListener('online', this.onOnline);
    window.addEventListener('offline', this.onOffline);
  }

  componentWillUnmount() {
    window.removeEventListener('online', this.onOnline);
    window.removeEventListener('offline', this.onOffline);
  }

  private onOnline = () => {
    if (this.state.error && this.state.offlineAtError) this.clear();
    else this.setState({ offlineNow: false });
  };

  private onOffline = () => this.setState({ offlineNow: true });

  private clear = () => this.setState({ error: null, offlineAtError: false, offlineNow: isOffline() });

  render() {
    const { error, offlineAtError, offlineNow } = this.state;
    if (!error) return this.props.children;
    const offline = offlineAtError || offlineNow;
    const text = errorScreenText;
    return (
      <div data-frame="error-screen" style={{ height: '100%', display: 'flex', flexDirection: 'column', background: THEME.bg, color: THEME.text }}>
        {/* The window stays movable and closable: the screen keeps its strip. */}
        <TranslatorProvider value={makeTranslator(initialLanguage())}>
          <WindowStrip />
        </TranslatorProvider>
      <div role="alert"
        style={{ flex: 1, minHeight: 0, display: 'grid', placeItems: 'center', padding: 24, boxSizing: 'border-box' }}>
        <div style={{ maxWidth: 460, display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 14, textAlign: 'center' }}>
          <span data-error-icon style={{ color: offline ? THEME.warn : THEME.bad }}>
            <Icon name={offline ? 'wifi_off' : 'warning'} size={44} />
          </span>
          <h1 style={{ margin: 0, fontSize: 22, fontWeight: 800 }}>{text(offline ? 'ebOfflineT' : 'ebFatalT')}</h1>
          <p style={{ margin: 0, fontSize: 14, lineHeight: 1.55, color: THEME.dim }}>{text(offline ? 'ebOfflineB' : 'ebFatalB')}</p>
          <button type="button" onClick={this.clear}
            style={{ height: 42, padding: '0 22px', borderRadius: 11, border: 'none', background: THEME.accent, color: '#fff', fontSize: 14, fontWeight: 700, cursor: 'pointer' }}>
            {text(offline ? 'ebTryAgain' : 'ebReload')}
          </button>
          {!offline && (
            <details style={{ alignSelf: 'stretch', textAlign: 'start', fontSize: 12, color: THEME.faint }}>
              <summary style={{ cursor: 'pointer' }}>{text('ebDetails')}</summary>
              <pre dir="auto" style={{ whiteSpace: 'pre-wrap', wordBreak: 'break-word', margin: '8px 0 0', padding: 10, borderRadius: 8, background: THEME.card, color: THEME.dim }}>
                {error.message}
              </pre>
            </details>
          )}
        </div>
      </div>
      </div>
    );
  }
}
