import type { StandinFamily } from '../../family';
import { thumbnailRoutes } from './routes';
import { seedSpaceGallery } from './seed';

/** The space page's sample space and the video thumbnails its cards fall back to. */
export const spaceGalleryFamily: StandinFamily = { name: 'spaceGallery', seed: seedSpaceGallery, routes: thumbnailRoutes };
