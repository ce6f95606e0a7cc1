import type { StandinFamily } from '../../family';
import { spaceRoutes } from './routes';
import { seedSpaces } from './seed';
import { spaceTables } from './tables';

export const spacesFamily: StandinFamily = { name: 'spaces', tables: spaceTables, seed: seedSpaces, routes: spaceRoutes };
