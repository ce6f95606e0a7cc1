import type { Route } from '../router';
import { controlRoutes } from './control';
import { goalRoutes } from './goals';
import { memoryRoutes } from './memory';
import { pageAssetRoutes } from './pageAssets';
import { playlistRoutes } from './playlists';
import { progressRoutes } from './progress';
import { resourceRoutes } from './resources';
import { signInRoutes } from './signIn';
import { spaceRoutes } from './spaces';
import { userRoutes } from './users';

/** Every route family; a subsystem adds its service paths as a file of its own and lists it here. */
export const allRoutes: Route[] = [
  ...controlRoutes,
  ...signInRoutes,
  ...userRoutes,
  ...spaceRoutes,
  ...playlistRoutes,
  ...resourceRoutes,
  ...memoryRoutes,
  ...goalRoutes,
  ...progressRoutes,
  ...pageAssetRoutes,
];
