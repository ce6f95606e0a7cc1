import type { ScriptedAnswer } from '../../control';
import { created, ok, ServiceError } from '../../http';
import type { Route } from '../../router';
import { bodyFields, textField } from '../../guards';

/** Test controls: worlds, reset, scripted answers, the request log and a quick session. */
export const controlRoutes: Route[] = [
  {
    method: 'POST',
    pattern: '/__standin/worlds',
    access: 'open',
    handle: (ctx) => created({ world: ctx.worlds.create() }),
  },
  {
    method: 'DELETE',
    pattern: '/__standin/worlds/:id',
    access: 'open',
    handle(ctx) {
      if (!ctx.worlds.delete(ctx.params.id)) throw new ServiceError(404, `No stand-in world ${ctx.params.id}`);
      return { status: 204 };
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/reset',
    access: 'open',
    handle(ctx) {
      ctx.standin.reset();
      return { status: 204 };
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/script',
    access: 'open',
    handle(ctx) {
      const body = ctx.body;
      const scripts = (Array.isArray(body) ? body : [body]) as ScriptedAnswer[];
      try {
        for (const script of scripts) ctx.standin.scripts.add(script);
      } catch (error) {
        throw new ServiceError(400, (error as Error).message);
      }
      return { status: 204 };
    },
  },
  {
    method: 'DELETE',
    pattern: '/__standin/script',
    access: 'open',
    handle(ctx) {
      ctx.standin.scripts.clear();
      return { status: 204 };
    },
  },
  {
    method: 'GET',
    pattern: '/__standin/requests',
    access: 'open',
    handle: (ctx) => ok(ctx.standin.log),
  },
  {
    method: 'DELETE',
    pattern: '/__standin/requests',
    access: 'open',
    handle(ctx) {
      ctx.standin.log.length = 0;
      return { status: 204 };
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/session',
    access: 'open',
    handle(ctx) {
      const email = textField(bodyFields(ctx), 'email');
      try {
        return ok(ctx.standin.accounts.signedInSession(email));
      } catch (error) {
        throw new ServiceError(404, (error as Error).message);
      }
    },
  },
];
