import type { StandinFamily } from '../../family';
import { metricsRoutes } from './routes';
import { metricsTables } from './tables';

export const metricsFamily: StandinFamily = { name: 'metrics', tables: metricsTables, routes: metricsRoutes };
