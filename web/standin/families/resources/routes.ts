import { ok, ServiceError } from '../../http';
import { API, type Route, type RouteContext } from '../../router';
import { bodyFields, now } from '../../guards';
import { ownedSpace } from '../spaces/access';
import { canSee, findResource } from '../spaces/tables';
import { signedInProfile } from '../users/access';

function ownResource(ctx: RouteContext) {
  const found = findResource(ctx.db, ctx.params.resourceId);
  if (!found) throw new ServiceError(404, 'Resource not found');
  ownedSpace(ctx, found.space.id);
  return found;
}

export const resourceRoutes: Route[] = [
  {
    method: 'GET',
    pattern: `${API}/resources/recent`,
    access: 'signed-in',
    handle(ctx) {
      const me = signedInProfile(ctx);
      const limit = Number(ctx.query.get('limit') ?? 10) || 10;
      const spaceIds = ctx.query.has('spaceIds') ? ctx.query.get('spaceIds')!.split(',').filter(Boolean) : null;
      const items = [...ctx.db.spaces.values()]
        .filter((s) => canSee(s, me) && (spaceIds === null || spaceIds.includes(s.id)))
        .flatMap((s) =>
          s.resources.map((r) => ({
            ...r,
            spaceId: s.id,
            spaceTitle: s.title,
            duration: typeof r.metadata.duration === 'number' ? r.metadata.duration : 0,
          })),
        )
        .sort((a, b) => b.createdAt.localeCompare(a.createdAt) || a.id.localeCompare(b.id));
      if (ctx.query.get('shuffle') === 'true') items.reverse();
      return ok(items.slice(0, limit));
    },
  },
  {
    method: 'PUT',
    pattern: `${API}/resources/:resourceId`,
    access: 'signed-in',
    handle(ctx) {
      const { space, resource } = ownResource(ctx);
      const fields = bodyFields(ctx);
      if (typeof fields.title === 'string') resource.title = fields.title;
      if (typeof fields.description === 'string') resource.description = fields.description;
      resource.updatedAt = now();
      space.updatedAt = resource.updatedAt;
      return ok(resource);
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/resources/:resourceId`,
    access: 'signed-in',
    handle(ctx) {
      const { space, resource } = ownResource(ctx);
      space.resources = space.resources.filter((r) => r.id !== resource.id);
      for (const playlist of ctx.db.playlists.values()) playlist.resourceIds = playlist.resourceIds.filter((id) => id !== resource.id);
      return ok({ success: true, message: 'Resource deleted' });
    },
  },
  {
    method: 'PUT',
    pattern: `${API}/maps/:analysisId`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      if (fields.analysis_id !== ctx.params.analysisId) throw new ServiceError(400, 'analysis_id does not match the path');
      if (typeof fields.spaceId !== 'string') throw new ServiceError(400, 'Field "spaceId" must be text');
      // Only the owner changes a map, whoever else may see it (a public page's visitors too).
      const shown = ctx.db.spaces.get(fields.spaceId);
      if (shown?.sharingSetting.isPublic && shown.ownerId !== signedInProfile(ctx).id) {
        throw new ServiceError(403, 'Only the owner may change this map');
      }
      const space = ownedSpace(ctx, fields.spaceId);
      const record = space.resources
        .map((r) => ctx.db.analyses.get(r.id))
        .find((a) => a?.analysis.analysis_id === ctx.params.analysisId);
      if (!record) throw new ServiceError(404, 'Map not found');
      const location = (fields.nodeLocation ?? {}) as Record<string, unknown>;
      const branch = record.analysis.hierarchy.branches[Number(location.branchIndex)];
      if (!branch || typeof fields.value !== 'string') throw new ServiceError(400, 'Unknown node location');
      if (location.type === 'subbranch') {
        const sub = branch.subbranches[Number(location.subbranchIndex)];
        if (!sub) throw new ServiceError(400, 'Unknown node location');
        sub.name = fields.value;
      } else {
        branch.name = fields.value;
      }
      return ok({ message: 'Map updated', map: { mapData: record.analysis.hierarchy }, isNewVersion: true });
    },
  },
];
