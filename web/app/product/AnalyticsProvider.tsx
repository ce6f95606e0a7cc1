import { useEffect, type ReactNode } from 'react';
import { settings } from '../../foundation/config';

let started = false;

/**
 * Starts the product-analytics client once for the page, after the first
 * render: its SDK would otherwise be a third of the start page's script. The
 * application sends no events of its own; the client captures what it
 * captures by itself, exceptions included, from the moment it has loaded. A
 * client that cannot load changes nothing for the page.
 */
export function AnalyticsProvider({ children }: { children?: ReactNode }) {
  useEffect(() => {
    if (started) return;
    started = true;
    import('posthog-js')
      .then(({ default: posthog }) => {
        posthog.init(settings.analyticsKey, {
          api_host: settings.analyticsHost,
          defaults: '2025-05-24',
          capture_exceptions: true,
          debug: false,
        });
      })
      .catch(() => undefined);
  }, []);
  return <>{children}</>;
}
