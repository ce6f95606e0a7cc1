import type { StandinFamily } from '../../family';
import { billingRoutes } from './routes';
import { seedBilling } from './seed';
import { billingTables } from './tables';

export const billingFamily: StandinFamily = { name: 'billing', tables: billingTables, seed: seedBilling, routes: billingRoutes };
