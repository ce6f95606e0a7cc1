// What web/app and the other feature folders take from web/home. Screens
// load on first use, each as its route is shown. Everything exported here
// lands in the entry script, so the screens' own pieces (the list row that
// the Focus page shares, the canvases) stay behind the screens' chunks.
import { lazyScreen } from '../foundation/routes';

export const HomePage = lazyScreen(() => import('./HomePage').then((m) => m.HomePage));
export const FocusPage = lazyScreen(() => import('./focus/FocusPage').then((m) => m.FocusPage));

export { userMetricsReducer, type UserMetricsState } from './metrics/userMetricsSlice';
