import { ok, ServiceError } from '../../http';
import { API, type Route } from '../../router';
import { bodyFields } from '../../guards';
import { visibleSpace } from '../spaces/access';

const USEFULNESS = ['Not Useful', 'Useful', 'Very Useful'];
const STATUSES = ['New', 'Learned'];

export const memoryRoutes: Route[] = [
  {
    method: 'GET',
    pattern: `${API}/posts/space/:spaceId/:resourceId`,
    access: 'signed-in',
    handle(ctx) {
      const space = visibleSpace(ctx, ctx.params.spaceId);
      return ok({ success: true, data: ctx.db.memory.get(`${space.id}/${ctx.params.resourceId}`) ?? {} });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/posts/public/space/:spaceId/:resourceId/`,
    access: 'open',
    handle(ctx) {
      const space = ctx.db.spaces.get(ctx.params.spaceId);
      if (!space || ctx.query.get('token') !== space.publicToken) throw new ServiceError(404, 'Space not found');
      return ok({ success: true, data: ctx.db.memory.get(`${space.id}/${ctx.params.resourceId}`) ?? {} });
    },
  },
  {
    method: 'PATCH',
    pattern: `${API}/memory/:memoryId`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      for (const [key, sections] of ctx.db.memory) {
        const section = Object.values(sections).find((s) => s.memoryId === ctx.params.memoryId);
        if (!section) continue;
        visibleSpace(ctx, key.split('/')[0]);
        if (fields.signalUsefulness !== undefined) {
          if (!USEFULNESS.includes(fields.signalUsefulness as string)) throw new ServiceError(400, 'Unknown usefulness');
          section.signalUsefulness = fields.signalUsefulness as string;
        }
        if (fields.learningStatus !== undefined) {
          if (!STATUSES.includes(fields.learningStatus as string)) throw new ServiceError(400, 'Unknown learning status');
          section.learningStatus = fields.learningStatus as string;
        }
        return ok({ success: true, data: section });
      }
      throw new ServiceError(404, 'Memory not found');
    },
  },
];
