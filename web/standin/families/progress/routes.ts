import { API, type Route } from '../../router';

/** The analysis-progress event stream: open to anyone who knows the resource id, as the service's is. */
export const progressRoutes: Route[] = [
  {
    method: 'GET',
    pattern: `${API}/resources/:resourceId/analysis-progress`,
    access: 'open',
    handle(ctx) {
      ctx.res.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-cache', Connection: 'keep-alive' });
      ctx.res.flushHeaders();
      ctx.standin.progress.attach(ctx.params.resourceId, ctx.res);
      return 'streamed';
    },
  },
];
