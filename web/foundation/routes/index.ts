export { appRoutes } from './appRoutes';
export { PublicRoute } from './PublicRoute';
export { ScreenPlaceholder } from './ScreenPlaceholder';
