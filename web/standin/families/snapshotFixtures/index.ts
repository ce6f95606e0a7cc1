import type { StandinFamily } from '../../family';
import { snapshotFixtureRoutes } from './routes';

/** The pages, PDF and covers the snapshot tests capture, and the uploaded snapshots decoded. */
export const snapshotFixturesFamily: StandinFamily = { name: 'snapshotFixtures', routes: snapshotFixtureRoutes };
