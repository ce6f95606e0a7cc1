import type { StandinFamily } from '../../family';
import { analysisRunRoutes } from './routes';
import { seedAnalysisRuns } from './seed';
import { analysisRunTables } from './tables';

/** Scripted progress streams and analyze answers; listed before the families whose routes it stands in front of. */
export const analysisRunsFamily: StandinFamily = {
  name: 'analysisRuns',
  tables: analysisRunTables,
  seed: seedAnalysisRuns,
  routes: analysisRunRoutes,
};
