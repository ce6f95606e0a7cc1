import type { SpaceRecord, UserRecord } from '../data/db';
import { ServiceError } from '../http';
import type { RouteContext } from '../router';

/** The request body as an object of fields; anything else is a 400. */
export function bodyFields(ctx: RouteContext): Record<string, unknown> {
  const { body } = ctx;
  if (body === undefined) return {};
  if (typeof body !== 'object' || body === null || Array.isArray(body)) {
    throw new ServiceError(400, 'Request body must be a JSON object');
  }
  return body as Record<string, unknown>;
}

export function textField(fields: Record<string, unknown>, name: string): string {
  const value = fields[name];
  if (typeof value !== 'string') throw new ServiceError(400, `Field "${name}" must be text`);
  return value;
}

/** The service's profile of the signed-in account; 403 until the account has one. */
export function signedInProfile(ctx: RouteContext): UserRecord {
  const email = ctx.account?.email;
  const profile = email ? ctx.db.userByEmail(email) : undefined;
  if (!profile) throw new ServiceError(403, 'This account has no profile yet');
  return profile;
}

/** A user id sent by the client must be the signed-in account's own. */
export function assertOwnUserId(ctx: RouteContext, userId: unknown): UserRecord {
  const profile = signedInProfile(ctx);
  if (userId !== profile.id) throw new ServiceError(403, 'User id does not match the signed-in account');
  return profile;
}

/** An e-mail address sent by the client as its own must be the signed-in account's. */
export function assertOwnEmail(ctx: RouteContext, email: unknown): void {
  if (typeof email !== 'string' || email.toLowerCase() !== ctx.account?.email.toLowerCase()) {
    throw new ServiceError(403, 'E-mail address does not match the signed-in account');
  }
}

/** A space the signed-in user may see. */
export function visibleSpace(ctx: RouteContext, spaceId: string): SpaceRecord {
  const space = ctx.db.spaces.get(spaceId);
  if (!space || !ctx.db.canSee(space, signedInProfile(ctx))) throw new ServiceError(404, 'Space not found');
  return space;
}

/** A space the signed-in user owns. */
export function ownedSpace(ctx: RouteContext, spaceId: string): SpaceRecord {
  const space = visibleSpace(ctx, spaceId);
  if (space.ownerId !== signedInProfile(ctx).id) throw new ServiceError(403, 'Only the owner may change this space');
  return space;
}

export function pageOf<T>(items: T[], query: URLSearchParams, defaultLimit: number) {
  const page = Math.max(1, Number(query.get('page') ?? 1) || 1);
  const limit = Math.max(1, Number(query.get('limit') ?? defaultLimit) || defaultLimit);
  const start = (page - 1) * limit;
  return {
    data: items.slice(start, start + limit),
    pagination: { page, limit, total: items.length, totalPages: Math.max(1, Math.ceil(items.length / limit)) },
  };
}

export const now = () => new Date().toISOString();
