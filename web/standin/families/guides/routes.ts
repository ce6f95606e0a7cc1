import { ServiceError } from '../../http';
import type { Route } from '../../router';

// The guide service's pages as the help centre frames them: one page per
// guide session, shown only with a viewing token of the service's shape.

const SESSION = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;
const TOKEN = /^[0-9a-f]{40}$/;

/** The page of a session id already checked to be a UUID, so it goes into the markup as it is. */
function guidePage(sessionId: string): string {
  return `<!doctype html>
<html lang="en">
<head><meta charset="utf-8"><title>Stand-in guide</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #0f0c18; color: #fff; font-family: system-ui, sans-serif; text-align: center; }
  .play { font-size: 56px; opacity: .8; }
  code { color: #b68fff; }
</style></head>
<body><main><div class="play" aria-hidden="true">▶</div><h1>Guide</h1><p>The stand-in of the guide service's session <code>${sessionId}</code>.</p></main></body>
</html>`;
}

export const guideRoutes: Route[] = [
  {
    method: 'GET',
    pattern: '/__standin/guides/public/sessions/:sessionId',
    access: 'open',
    handle(ctx) {
      if (!SESSION.test(ctx.params.sessionId)) throw new ServiceError(404, 'No such guide');
      if (!TOKEN.test(ctx.query.get('token') ?? '')) throw new ServiceError(403, 'This guide needs its viewing token');
      return { status: 200, text: { contentType: 'text/html; charset=utf-8', content: guidePage(ctx.params.sessionId) } };
    },
  },
];
