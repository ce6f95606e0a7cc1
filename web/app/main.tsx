import { AnalyticsProvider } from '@brambleworth/analytics';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './App';
import { appRouter } from './appRouter';
import { ErrorBoundary } from './ErrorBoundary';
import { ErrorFallback } from './ErrorFallback';
import { headerSlots } from './headerSlots';
import { store } from './store';
import '../styles/index.css';

// The store and the route table are created as their modules load, before anything renders.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AnalyticsProvider>
      <ErrorBoundary fallback={<ErrorFallback />}>
        <App store={store} router={appRouter} headerSlots={headerSlots} />
      </ErrorBoundary>
    </AnalyticsProvider>
  </StrictMode>,
);
