import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { ServiceError } from '../../http';
import type { Route } from '../../router';

// The video site's thumbnail host, as the stand-in build points its setting
// here: the same small picture for every video in each of the four sizes.
// A test answers one file with a 404 through a scripted answer.

const THUMBNAIL_FILES = new Set(['maxresdefault.jpg', 'sddefault.jpg', 'hqdefault.jpg', 'default.jpg']);
const thumbnails = join(import.meta.dirname, 'thumbnails');

export const thumbnailRoutes: Route[] = [
  {
    method: 'GET',
    pattern: '/thumbnails/vi/:videoId/:file',
    access: 'open',
    async handle(ctx) {
      if (!THUMBNAIL_FILES.has(ctx.params.file)) throw new ServiceError(404, 'No such thumbnail');
      const picture = await readFile(join(thumbnails, ctx.params.file));
      ctx.res.writeHead(200, { 'Content-Type': 'image/jpeg', 'Content-Length': picture.length, 'Cache-Control': 'no-store' });
      ctx.res.end(picture);
      return 'streamed' as const;
    },
  },
];
