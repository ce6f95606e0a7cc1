import { ok, ServiceError } from '../../http';
import { bodyFields } from '../../guards';
import { API, type Route } from '../../router';
import { canSee } from '../spaces/tables';
import { signedInProfile } from '../users/access';
import { learningMetrics } from './figures';

const LONGEST_PERIOD = 366;

export const metricsRoutes: Route[] = [
  {
    method: 'GET',
    pattern: `${API}/resources/metrics`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const selectedDate = ctx.query.get('selectedDate') ?? '';
      if (!/^\d{4}-\d{2}-\d{2}$/.test(selectedDate)) throw new ServiceError(400, 'selectedDate must be YYYY-MM-DD');
      const duration = Number(ctx.query.get('duration'));
      if (!Number.isInteger(duration) || duration < 1 || duration > LONGEST_PERIOD) throw new ServiceError(400, 'duration must be a number of days');
      const scripted = ctx.db.scriptedMetrics.get(duration);
      if (scripted) return { status: scripted.status, body: scripted.body };
      // An account that has saved nothing has learned nothing either.
      const active = [...ctx.db.spaces.values()].some((space) => canSee(space, me) && space.resources.length > 0);
      return ok(learningMetrics(me.id, selectedDate, duration, active));
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/metrics',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const duration = Number(fields.duration);
      if (!Number.isInteger(duration)) throw new ServiceError(400, 'A scripted metrics answer needs a duration');
      ctx.db.scriptedMetrics.set(duration, { status: typeof fields.status === 'number' ? fields.status : 200, body: fields.body });
      return { status: 204 };
    },
  },
  {
    method: 'DELETE',
    pattern: '/__standin/metrics',
    access: 'open',
    handle(ctx) {
      ctx.db.scriptedMetrics.clear();
      return { status: 204 };
    },
  },
];
