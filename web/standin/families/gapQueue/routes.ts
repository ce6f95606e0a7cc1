import { ok, ServiceError } from '../../http';
import { API, type Route } from '../../router';
import { signedInProfile } from '../users/access';
import { buildQueue } from './buildQueue';

export const gapQueueRoutes: Route[] = [
  {
    method: 'GET',
    pattern: `${API}/gap-to-queue`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const goalId = ctx.query.get('goalId');
      const mine = ctx.db.userMemories.filter((m) => m.userId === me.id && m.memoryType === 'goal');
      // Without an id the active goal's queue; only the caller's own goals have one.
      const goal = goalId === null ? mine.find((m) => m.isActive) : mine.find((m) => m.id === goalId);
      if (!goal) throw new ServiceError(404, 'Goal not found');
      return ok({ success: true, data: buildQueue(ctx.db, goal, me.id, me.email) });
    },
  },
];
