import { ok, ServiceError } from '../../http';
import { now } from '../../guards';
import { API, type Route, type RouteContext } from '../../router';
import { progressRoutes } from '../progress/routes';
import { analysisOf } from '../resources/analysisFactory';
import { visibleSpace } from '../spaces/access';
import { spaceRoutes } from '../spaces/routes';
import { LiveRun } from './liveRun';
import { seedAnalysisRuns } from './seed';
import { analysisRunTables, takeScript, type ScriptedRun } from './tables';

const STREAM = `${API}/resources/:resourceId/analysis-progress`;
const ANALYZE = `${API}/spaces/:spaceId/analyze`;

/** The route these routes stand in front of, which answers every resource without a script. */
function routeBehind(routes: Route[], method: string, pattern: string): Route {
  const route = routes.find((r) => r.method === method && r.pattern === pattern);
  if (!route) throw new Error(`No route ${method} ${pattern} to stand in front of`);
  return route;
}

const defaultStream = routeBehind(progressRoutes, 'GET', STREAM);
const defaultAnalyze = routeBehind(spaceRoutes, 'POST', ANALYZE);

function resourceRecord(ctx: RouteContext, resourceId: string) {
  for (const space of ctx.db.spaces.values()) {
    const resource = space.resources.find((r) => r.id === resourceId);
    if (resource) return resource;
  }
  throw new ServiceError(404, 'Resource not found');
}

function scriptsOf(body: unknown): ScriptedRun[] {
  const scripts = (Array.isArray(body) ? body : [body]) as ScriptedRun[];
  for (const script of scripts) {
    if (!script || typeof script.resourceId !== 'string') throw new ServiceError(400, 'A scripted run needs a resourceId');
  }
  return scripts;
}

/**
 * Scripted analysis runs: a resource with a script plays it on its progress
 * stream, and its analyze call is answered where the script says; every other
 * resource gets the service's usual run. Tests give scripts and read what
 * happened to the streams through the controls:
 *   POST /__standin/analysis-runs          {…}|[{…}]         scripts, each playing once unless `times` or `everyRun` says otherwise
 *   DELETE /__standin/analysis-runs                           back to the sample scripts, with an empty log
 *   POST /__standin/analysis-runs/advance  {resourceId, count?}  lets held steps of the resource's run go
 *   GET  /__standin/analysis-streams                          streams connected and closed, analyze calls answered
 */
export const analysisRunRoutes: Route[] = [
  {
    method: 'GET',
    pattern: STREAM,
    access: 'open',
    handle(ctx) {
      const { resourceId } = ctx.params;
      // A new stream of the resource replaces whatever run its previous one played.
      ctx.db.liveAnalysisRuns.delete(resourceId);
      const script = takeScript(ctx.db, resourceId);
      if (!script) return defaultStream.handle(ctx);

      const log = ctx.db.analysisStreamLog;
      log.push({ resourceId, event: 'connected', at: now() });
      if (script.neverOpens) {
        ctx.res.on('close', () => log.push({ resourceId, event: 'closed', by: 'client', at: now() }));
        return 'streamed';
      }
      ctx.res.writeHead(200, { 'Content-Type': 'text/event-stream', 'Cache-Control': 'no-cache', Connection: 'keep-alive' });
      ctx.res.flushHeaders();
      const db = ctx.db;
      const run = new LiveRun(script, ctx.res, {
        storedResult: (type) => {
          const stored = analysisOf(db, resourceRecord(ctx, resourceId));
          return type === 'signal' ? stored.analysis : stored.questions;
        },
        log: (entry) => log.push({ resourceId, ...entry, at: now() }),
      });
      ctx.db.liveAnalysisRuns.set(resourceId, run);
      run.open();
      return 'streamed';
    },
  },
  {
    method: 'POST',
    pattern: ANALYZE,
    access: 'signed-in',
    handle(ctx) {
      const resourceId = ctx.query.get('resourceId') ?? '';
      const run = ctx.db.liveAnalysisRuns.get(resourceId);
      if (!run || run.analyzed) return defaultAnalyze.handle(ctx);
      const space = visibleSpace(ctx, ctx.params.spaceId);
      const resource = space.resources.find((r) => r.id === resourceId);
      if (!resource) throw new ServiceError(404, 'Resource not found in this space');
      return run.analyze((metadata) => {
        if (metadata) resource.metadata = { ...resource.metadata, ...metadata };
        return ok({ success: true, resources: { resourceId, resourceMetadata: resource.metadata } });
      });
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/analysis-runs',
    access: 'open',
    handle(ctx) {
      for (const { everyRun, ...script } of scriptsOf(ctx.body)) ctx.db.analysisRunScripts.push(everyRun ? script : { times: 1, ...script });
      return { status: 204 };
    },
  },
  {
    method: 'DELETE',
    pattern: '/__standin/analysis-runs',
    access: 'open',
    handle(ctx) {
      // Streams still open play on; their resources' next streams play the sample scripts.
      Object.assign(ctx.db, analysisRunTables());
      seedAnalysisRuns(ctx.db);
      return { status: 204 };
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/analysis-runs/advance',
    access: 'open',
    handle(ctx) {
      const { resourceId, count } = (ctx.body ?? {}) as { resourceId?: string; count?: number };
      const run = resourceId ? ctx.db.liveAnalysisRuns.get(resourceId) : undefined;
      if (!run) throw new ServiceError(409, `No scripted run is playing for ${String(resourceId)}`);
      run.advance(count);
      return { status: 204 };
    },
  },
  {
    method: 'GET',
    pattern: '/__standin/analysis-streams',
    access: 'open',
    handle: (ctx) => ok(ctx.db.analysisStreamLog),
  },
];
