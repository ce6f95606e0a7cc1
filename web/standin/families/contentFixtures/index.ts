import type { StandinFamily } from '../../family';
import { contentFixtureRoutes } from './routes';

/** The outside pages, documents and viewers the content preview frames. */
export const contentFixturesFamily: StandinFamily = { name: 'contentFixtures', routes: contentFixtureRoutes };
