import type { BugReport } from '../records';

export const BUG_REPORT_PATH = '/api/bug-reports';
export const BUG_REPORT_FAILED = 'Failed to submit bug report';

// Inside the desktop shell the page's origin is the loopback page server,
// which answers every path, this one too, with the start page and status 200.
// Such an answer means the report went nowhere, so it is not taken as success.
function isStartPage(response: Response): boolean {
  return (response.headers.get('Content-Type') ?? '').toLowerCase().startsWith('text/html');
}

export const BugReportService = {
  /** Posts the report to the page's own origin; rejects unless a receiver took it. */
  async submit(report: BugReport): Promise<void> {
    const response = await fetch(new URL(BUG_REPORT_PATH, window.location.origin), {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(report),
    });
    if (!response.ok || isStartPage(response)) throw new Error(BUG_REPORT_FAILED);
  },
};
