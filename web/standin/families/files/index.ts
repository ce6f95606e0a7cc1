import type { StandinFamily } from '../../family';
import { fileRoutes } from './routes';
import { seedExtractions } from './seed';
import { fileTables } from './tables';

export const filesFamily: StandinFamily = { name: 'files', tables: fileTables, seed: seedExtractions, routes: fileRoutes };
