import type { StandinFamily } from '../../family';
import { threadRoutes } from './routes';
import { seedThreads } from './seed';
import { threadTables } from './tables';

export const threadsFamily: StandinFamily = { name: 'threads', tables: threadTables, seed: seedThreads, routes: threadRoutes };
