import { ServiceError } from '../../http';
import type { RouteContext } from '../../router';
import { signedInProfile } from '../users/access';
import { canSee, type SpaceRecord } from './tables';

/** A space the signed-in user may see. */
export function visibleSpace(ctx: RouteContext, spaceId: string): SpaceRecord {
  const space = ctx.db.spaces.get(spaceId);
  if (!space || !canSee(space, signedInProfile(ctx))) throw new ServiceError(404, 'Space not found');
  return space;
}

/** A space the signed-in user owns. */
export function ownedSpace(ctx: RouteContext, spaceId: string): SpaceRecord {
  const space = visibleSpace(ctx, spaceId);
  if (space.ownerId !== signedInProfile(ctx).id) throw new ServiceError(403, 'Only the owner may change this space');
  return space;
}
