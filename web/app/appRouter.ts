import { createBrowserRouter } from 'react-router';
import { appRoutes } from './routes';

/** The page's router, created once when the entry script runs. */
export const appRouter = createBrowserRouter(appRoutes);
