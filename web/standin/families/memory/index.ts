import type { StandinFamily } from '../../family';
import { memoryRoutes } from './routes';
import { seedMemory } from './seed';
import { memoryTables } from './tables';

export const memoryFamily: StandinFamily = { name: 'memory', tables: memoryTables, seed: seedMemory, routes: memoryRoutes };
