import { render, screen, waitFor } from '@testing-library/react';
import { StrictMode } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { settings } from '../../foundation/config';

const posthog = vi.hoisted(() => ({ init: vi.fn() }));
vi.mock('posthog-js', () => ({ default: posthog }));

describe("the product build's analytics provider", () => {
  it('draws its children first, then starts the client once with its options', async () => {
    const { AnalyticsProvider } = await import('./AnalyticsProvider');
    render(
      <StrictMode>
        <AnalyticsProvider>
          <p>the app</p>
        </AnalyticsProvider>
        <AnalyticsProvider />
      </StrictMode>,
    );
    expect(screen.getByText('the app')).toBeInTheDocument();
    expect(posthog.init).not.toHaveBeenCalled();
    await waitFor(() => expect(posthog.init).toHaveBeenCalledTimes(1));
    expect(posthog.init).toHaveBeenCalledWith(settings.analyticsKey, {
      api_host: settings.analyticsHost,
      defaults: '2025-05-24',
      capture_exceptions: true,
      debug: false,
    });
  });
});
