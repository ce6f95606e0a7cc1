import { createBrowserRouter } from 'react-router';
import { appRoutes } from './appRoutes';

/** The page's router, created once when the entry script runs. */
export const appRouter = createBrowserRouter(appRoutes);
