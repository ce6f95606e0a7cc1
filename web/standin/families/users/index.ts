import type { StandinFamily } from '../../family';
import { userRoutes } from './routes';
import { seedUsers } from './seed';
import { userTables } from './tables';

export const usersFamily: StandinFamily = { name: 'users', tables: userTables, seed: seedUsers, routes: userRoutes };
