import type { GoalRecord } from './tables';
import { ok, ServiceError } from '../../http';
import { API, type Route, type RouteContext } from '../../router';
import { bodyFields, now, textField } from '../../guards';
import { signedInProfile } from '../users/access';

const BASE = `${API}/user-memory`;

/** The keyword model the service would make of a goal: its longer words, the first ones weighing most. */
function modelOf(goalText: string) {
  const words = [...new Set(goalText.toLowerCase().split(/\s+/).map((w) => w.replace(/^[^a-z0-9]+|[^a-z0-9]+$/g, '')))];
  const terms = words.filter((w) => w.length >= 4).slice(0, 5);
  return {
    keywords: terms.map((term, i) => ({ term, weight: 10 - i * 2 })),
    signals: { titleWeight: 0.7, descriptionWeight: 0.3, depthBoost: true },
  };
}

function ownMemory(ctx: RouteContext): GoalRecord {
  const me = signedInProfile(ctx);
  const memory = ctx.db.userMemories.find((m) => m.id === ctx.params.id && m.userId === me.id);
  if (!memory) throw new ServiceError(404, 'Memory not found');
  return memory;
}

function spaceIdsOf(ctx: RouteContext): string[] {
  const ids = bodyFields(ctx).spaceIds;
  if (!Array.isArray(ids) || ids.some((id) => typeof id !== 'string')) throw new ServiceError(400, 'Field "spaceIds" must be a list of ids');
  return ids as string[];
}

function idList(value: unknown): string[] {
  return Array.isArray(value) ? (value as string[]) : [];
}

export const goalRoutes: Route[] = [
  {
    method: 'GET',
    pattern: BASE,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const type = ctx.query.get('memoryType');
      const data = ctx.db.userMemories.filter((m) => m.userId === me.id && (type === null || m.memoryType === type));
      return ok({ success: true, data });
    },
  },
  {
    method: 'POST',
    pattern: `${BASE}/goal`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const goalText = textField(bodyFields(ctx), 'goalText').trim();
      if (goalText === '' || goalText.length > 250) throw new ServiceError(400, 'A goal needs 1 to 250 characters');
      const memory: GoalRecord = {
        id: ctx.db.nextId('goal'),
        userId: me.id,
        memoryType: 'goal',
        isActive: false,
        createdAt: now(),
        payload: {
          goalText,
          shortName: goalText.split(/\s+/).slice(0, 3).join(' '),
          model: modelOf(goalText),
          pinnedSpaceIds: [],
          removedSpaceIds: [],
        },
      };
      ctx.db.userMemories.push(memory);
      return ok({ success: true, data: memory });
    },
  },
  {
    method: 'PATCH',
    pattern: `${BASE}/:id/activate`,
    access: 'signed-in',
    handle(ctx) {
      const memory = ownMemory(ctx);
      for (const other of ctx.db.userMemories) if (other.userId === memory.userId && other.memoryType === 'goal') other.isActive = false;
      memory.isActive = true;
      return ok({ success: true, data: memory });
    },
  },
  {
    method: 'DELETE',
    pattern: `${BASE}/:id`,
    access: 'signed-in',
    handle(ctx) {
      const memory = ownMemory(ctx);
      ctx.db.userMemories.splice(ctx.db.userMemories.indexOf(memory), 1);
      return ok({ success: true });
    },
  },
  {
    method: 'POST',
    pattern: `${BASE}/:id/focus-spaces/pin`,
    access: 'signed-in',
    handle(ctx) {
      const memory = ownMemory(ctx);
      const pinned = idList(memory.payload.pinnedSpaceIds);
      memory.payload.pinnedSpaceIds = [...pinned, ...spaceIdsOf(ctx).filter((id) => !pinned.includes(id))];
      return ok({ success: true, data: memory });
    },
  },
  {
    method: 'POST',
    pattern: `${BASE}/:id/focus-spaces/remove`,
    access: 'signed-in',
    handle(ctx) {
      const memory = ownMemory(ctx);
      const removed = idList(memory.payload.removedSpaceIds);
      memory.payload.removedSpaceIds = [...removed, ...spaceIdsOf(ctx).filter((id) => !removed.includes(id))];
      return ok({ success: true, data: memory });
    },
  },
];
