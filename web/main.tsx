import { AnalyticsProvider } from '@brambleworth/analytics';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App, ErrorBoundary, ErrorFallback } from './foundation/app';
import { appRouter } from './foundation/routes/appRouter';
import { store } from './foundation/store';
import './styles/index.css';

// The store and the route table are created as their modules load, before anything renders.
createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AnalyticsProvider>
      <ErrorBoundary fallback={<ErrorFallback />}>
        <App store={store} router={appRouter} />
      </ErrorBoundary>
    </AnalyticsProvider>
  </StrictMode>,
);
