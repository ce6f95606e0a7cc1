import { ServiceError } from '../../http';
import type { Route } from '../../router';
import { fixturePage, fixturePdf } from './pages';

// The providers the content preview frames, under /fixtures/ on the stand-in:
// the stand-in build's notes, viewer and document settings point here, and
// sample links name these paths, so every kind previews without the internet.
// The stand-in answers every route with CORS, as the providers' files do.

const PREFIX = '/fixtures/';

export const contentFixtureRoutes: Route[] = [
  {
    method: 'GET',
    pattern: '/fixtures/*',
    access: 'open',
    handle(ctx) {
      const url = new URL(ctx.req.url ?? '/', 'http://stand-in');
      const path = url.pathname.slice(PREFIX.length);
      if (!path) throw new ServiceError(404, 'No such fixture');
      if (/\.pdf$/i.test(path)) {
        return { status: 200, text: { contentType: 'application/pdf', content: fixturePdf(path.split('/').pop() ?? path) } };
      }
      return { status: 200, text: { contentType: 'text/html; charset=utf-8', content: fixturePage(path, url.searchParams) } };
    },
  },
];
