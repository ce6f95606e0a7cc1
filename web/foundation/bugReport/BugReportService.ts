import { isDesktopShell } from '../bridge';
import { settings } from '../config/settings';
import type { BugReport } from '../records';

export const BUG_REPORT_PATH = '/api/bug-reports';
export const BUG_REPORT_FAILED = 'Failed to submit bug report';

/**
 * Where a report goes. Inside the desktop shell the page's own origin is the
 * loopback page server, which keeps nothing, so there reports go to the
 * service's API origin; in a browser they go to the page's own origin.
 */
export function bugReportUrl(): URL {
  return new URL(BUG_REPORT_PATH, isDesktopShell() ? settings.apiOrigin : window.location.origin);
}

// A server that answers every path with the start page (as the loopback page
// server does) took nothing, so such an answer is not taken as success.
function isStartPage(response: Response): boolean {
  return (response.headers.get('Content-Type') ?? '').toLowerCase().startsWith('text/html');
}

export const BugReportService = {
  /** Posts the report, without a token; rejects unless a receiver took it. */
  async submit(report: BugReport): Promise<void> {
    const response = await fetch(bugReportUrl(), {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(report),
    });
    if (!response.ok || isStartPage(response)) throw new Error(BUG_REPORT_FAILED);
  },
};
