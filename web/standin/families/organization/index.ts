import type { StandinFamily } from '../../family';
import { organizationRoutes } from './routes';
import { ORG_ACCOUNTS, seedOrganization } from './seed';
import { organizationTables } from './tables';

export const organizationFamily: StandinFamily = {
  name: 'organization',
  tables: organizationTables,
  seed: seedOrganization,
  routes: organizationRoutes,
  accounts: ORG_ACCOUNTS,
};
