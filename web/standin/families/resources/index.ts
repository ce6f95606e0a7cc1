import type { StandinFamily } from '../../family';
import { resourceRoutes } from './routes';
import { seedAnalyses } from './seed';
import { resourceTables } from './tables';

export const resourcesFamily: StandinFamily = { name: 'resources', tables: resourceTables, seed: seedAnalyses, routes: resourceRoutes };
