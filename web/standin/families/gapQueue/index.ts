import type { StandinFamily } from '../../family';
import { gapQueueRoutes } from './routes';
import { seedSecondGoal } from './seed';

export const gapQueueFamily: StandinFamily = { name: 'gapQueue', seed: seedSecondGoal, routes: gapQueueRoutes };
