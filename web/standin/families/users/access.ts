import { ServiceError } from '../../http';
import type { RouteContext } from '../../router';
import { userByEmail, type UserRecord } from './tables';

/** The service's profile of the signed-in account; 403 until the account has one. */
export function signedInProfile(ctx: RouteContext): UserRecord {
  const email = ctx.account?.email;
  const profile = email ? userByEmail(ctx.db, email) : undefined;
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
