export { lazyScreen } from './lazyScreen';
export { PublicRoute } from './PublicRoute';
export { ScreenPlaceholder, type ScreenPlaceholderProps } from './ScreenPlaceholder';
