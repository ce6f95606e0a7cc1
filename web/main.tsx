import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import logo from './assets/logo.png';
import './styles/index.css';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <main className="start-page">
      <img className="start-page-logo" src={logo} alt="Brambleworth Logo" width={160} height={160} />
      <h1 className="start-page-title">Brambleworth</h1>
    </main>
  </StrictMode>,
);
