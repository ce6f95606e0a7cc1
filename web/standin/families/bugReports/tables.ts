import type { Db } from '../../db';

/** A bug report as the dialog sends it, with the id and time the stand-in gave it. */
export interface BugReportRecord {
  id: string;
  receivedAt: string;
  description: string;
  screenshot: string | null;
  userEmail: string;
  userAgent: string;
  timestamp: string;
  url: string;
}

declare module '../../db' {
  interface Db {
    /** Received bug reports, oldest first. */
    bugReports: BugReportRecord[];
  }
}

export const bugReportTables = (): Pick<Db, 'bugReports'> => ({ bugReports: [] });
