import { createRoot } from 'react-dom/client';
import './theme/styles.css';
import { App } from './App';
import { laterScreen } from './shared/laterScreen';
import { answerShellSaveRequests } from './shared/shellSaveRequest';
import { ErrorBoundary } from './frame/ErrorBoundary';
import { OfflineBanner } from './frame/OfflineBanner';
import { applyDocumentLanguage, initialLanguage } from './i18n/languages';
import { followPageVisibility } from './theme/stageStill';
import { watchToolsCards } from './theme/toolsCards';

// The mini panel window's page is a chunk of its own: the main window never loads it.
const MiniPanelRoot = laterScreen(() => import('./streamtools/mini/screens/MiniPanelRoot').then((m) => m.MiniPanelRoot)).Screen;

// Both windows write their pending saves when the shell asks before the window goes.
answerShellSaveRequests();

const root = createRoot(document.getElementById('root')!);
if (new URLSearchParams(location.search).get('panel') === 'mini') {
  // The mini panel window: its language and direction, over a transparent body.
  const language = initialLanguage();
  applyDocumentLanguage(language);
  document.body.style.background = 'transparent';
  followPageVisibility();
  root.render(<MiniPanelRoot language={language} />);
} else {
  followPageVisibility();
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
