import type { StandinFamily } from '../../family';
import { bugReportRoutes } from './routes';
import { bugReportTables } from './tables';

export const bugReportsFamily: StandinFamily = { name: 'bugReports', tables: bugReportTables, routes: bugReportRoutes };
