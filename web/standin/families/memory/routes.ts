import { ok, ServiceError } from '../../http';
import { API, type Route } from '../../router';
import { bodyFields } from '../../guards';
import { ownedSpace, visibleSpace } from '../spaces/access';
import type { ResourceRecord } from '../spaces/tables';

const USEFULNESS = ['Not Useful', 'Useful', 'Very Useful'];
const STATUSES = ['New', 'Learned'];

/** The resource's counts follow a branch that changed its status, as the service keeps them. */
function moveLearningCount(resource: ResourceRecord, from: string, to: string): void {
  if (from === to) return;
  const counts = (resource.learningCounts ??= { New: 0, Learned: 0 });
  if (to === 'Learned') {
    counts.Learned += 1;
    counts.New = Math.max(0, counts.New - 1);
  } else {
    counts.New += 1;
    counts.Learned = Math.max(0, counts.Learned - 1);
  }
}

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
        const [spaceId, resourceId] = key.split('/');
        // Ratings and statuses are the owner's record of the resource.
        const space = ownedSpace(ctx, spaceId);
        const { signalUsefulness, learningStatus } = fields;
        if (signalUsefulness !== undefined && !USEFULNESS.includes(signalUsefulness as string)) throw new ServiceError(400, 'Unknown usefulness');
        if (learningStatus !== undefined && !STATUSES.includes(learningStatus as string)) throw new ServiceError(400, 'Unknown learning status');
        if (signalUsefulness !== undefined) section.signalUsefulness = signalUsefulness as string;
        if (learningStatus !== undefined) {
          const resource = space.resources.find((r) => r.id === resourceId);
          if (resource) moveLearningCount(resource, section.learningStatus, learningStatus as string);
          section.learningStatus = learningStatus as string;
        }
        return ok({ success: true, data: section });
      }
      throw new ServiceError(404, 'Memory not found');
    },
  },
];
