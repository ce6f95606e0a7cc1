// What web/app and the other feature folders take from web/home. Screens
// load on first use, each as its route is shown.
import { lazyScreen } from '../foundation/routes';

export const HomePage = lazyScreen(() => import('./HomePage').then((m) => m.HomePage));
export const FocusPage = lazyScreen(() => import('./FocusPage').then((m) => m.FocusPage));
