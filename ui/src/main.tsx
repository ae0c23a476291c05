import { createRoot } from 'react-dom/client';
import './theme/styles.css';
import { App } from './App';
import { ErrorBoundary } from './frame/ErrorBoundary';
import { OfflineBanner } from './frame/OfflineBanner';
import { MiniRoot } from './frame/screens/MiniRoot';
import { applyDocumentLanguage, initialLanguage } from './i18n/languages';
import { watchToolsCards } from './theme/toolsCards';

const root = createRoot(document.getElementById('root')!);
if (new URLSearchParams(location.search).get('panel') === 'mini') {
  // The mini panel window: its language and direction, over a transparent body.
  applyDocumentLanguage(initialLanguage());
  document.body.style.background = 'transparent';
  root.render(<MiniRoot />);
} else {
  watchToolsCards(document.body);
  root.render(
    <>
      <ErrorBoundary>
        <App />
      </ErrorBoundary>
      <OfflineBanner />
    </>,
  );
}
