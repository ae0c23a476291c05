import { createRoot } from 'react-dom/client';
import './theme/styles.css';
import { App } from './App';
import { watchToolsCards } from './theme/toolsCards';

watchToolsCards(document.body);
createRoot(document.getElementById('root')!).render(<App />);
