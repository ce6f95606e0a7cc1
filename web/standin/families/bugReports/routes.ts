import { bodyFields, now, textField } from '../../guards';
import { created, ok, ServiceError } from '../../http';
import type { Route } from '../../router';
import type { BugReportRecord } from './tables';

/**
 * The receiver of bug reports, beside the service's API rather than under
 * it: the dialog posts here, without a token, from inside the desktop shell.
 * The received reports are listed through the controls.
 */
export const bugReportRoutes: Route[] = [
  {
    method: 'POST',
    pattern: '/api/bug-reports',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const screenshot = fields.screenshot ?? null;
      if (screenshot !== null && typeof screenshot !== 'string') throw new ServiceError(400, 'Field "screenshot" must be text or null');
      const report: BugReportRecord = {
        id: ctx.db.nextId('bug'),
        receivedAt: now(),
        description: textField(fields, 'description'),
        screenshot,
        userEmail: textField(fields, 'userEmail'),
        userAgent: textField(fields, 'userAgent'),
        timestamp: textField(fields, 'timestamp'),
        url: textField(fields, 'url'),
      };
      ctx.db.bugReports.push(report);
      return created({ id: report.id });
    },
  },
  {
    method: 'GET',
    pattern: '/__standin/bug-reports',
    access: 'open',
    handle: (ctx) => ok(ctx.db.bugReports),
  },
];
