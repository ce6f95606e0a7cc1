import type { StandinFamily } from '../../family';
import { autoAnalysisRoutes } from './routes';
import { autoAnalysisTables } from './tables';

export const autoAnalysisFamily: StandinFamily = { name: 'autoAnalysis', tables: autoAnalysisTables, routes: autoAnalysisRoutes };
