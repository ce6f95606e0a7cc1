import { PostHogProvider } from 'posthog-js/react';
import type { ReactNode } from 'react';
import { settings } from '../../foundation/config';

// The product-analytics client, started once for the page. The application
// sends no events of its own; the client captures what it captures by itself.
export function AnalyticsProvider({ children }: { children?: ReactNode }) {
  return (
    <PostHogProvider
      apiKey={settings.analyticsKey}
      options={{ api_host: settings.analyticsHost, defaults: '2025-05-24', capture_exceptions: true, debug: false }}
    >
      {children}
    </PostHogProvider>
  );
}
