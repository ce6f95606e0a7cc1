import { ok, ServiceError } from '../../http';
import type { StreamEnd } from '../../progressHub';
import { bodyFields } from '../../guards';
import { API, type Route } from '../../router';

const STREAM_ENDS: readonly string[] = ['close', 'drop'];

/**
 * The analysis-progress event stream: open to anyone who knows the resource
 * id, as the service's is. Tests drive the open streams and count them:
 *   POST /__standin/progress/{resourceId}  {events: […], end?: "close" | "drop"}
 *   GET  /__standin/progress               {open, byResource, mostOpen}
 */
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
  {
    method: 'POST',
    pattern: '/__standin/progress/:resourceId',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const events = fields.events ?? [];
      if (!Array.isArray(events)) throw new ServiceError(400, 'Field "events" must be a list');
      const end = fields.end;
      if (end !== undefined && (typeof end !== 'string' || !STREAM_ENDS.includes(end))) {
        throw new ServiceError(400, 'Field "end" must be "close" or "drop"');
      }
      return ok({ delivered: ctx.standin.progress.push(ctx.params.resourceId, events, end as StreamEnd | undefined) });
    },
  },
  {
    method: 'GET',
    pattern: '/__standin/progress',
    access: 'open',
    handle: (ctx) => ok(ctx.standin.progress.counts()),
  },
];
