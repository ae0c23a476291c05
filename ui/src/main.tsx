import { createRoot } from 'react-dom/client';
import './theme/styles.css';
import { App } from './App';

createRoot(document.getElementById('root')!).render(<App />);
