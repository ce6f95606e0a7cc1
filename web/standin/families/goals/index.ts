import type { StandinFamily } from '../../family';
import { goalRoutes } from './routes';
import { seedGoals } from './seed';
import { goalTables } from './tables';

export const goalsFamily: StandinFamily = { name: 'goals', tables: goalTables, seed: seedGoals, routes: goalRoutes };
