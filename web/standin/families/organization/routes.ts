import { ok, ServiceError, type Answer } from '../../http';
import { bodyFields, now, textField } from '../../guards';
import type { Db } from '../../db';
import { API, type Route, type RouteContext } from '../../router';
import { signedInProfile } from '../users/access';
import type { UserRecord } from '../users/tables';
import { managedOrganization, organizationOf } from './access';
import { seedOrganization } from './seed';
import { ownedOrgOf, type MembershipRecord, type OrganizationRecord } from './tables';

const ROLES = ['owner', 'admin', 'member', 'viewer'];
const STATUSES = ['active', 'inactive', 'pending', 'suspended'];

/** The service answers in its envelope, and says what went wrong in both `error` and `message`. */
function orgRoute(method: string, path: string, handle: (ctx: RouteContext, caller: UserRecord) => unknown): Route {
  return {
    method,
    pattern: `${API}/${path}`,
    access: 'signed-in',
    handle(ctx): Answer {
      try {
        return ok({ success: true, data: handle(ctx, signedInProfile(ctx)) });
      } catch (error) {
        if (!(error instanceof ServiceError)) throw error;
        return { status: error.status, body: { success: false, error: error.message, message: error.message } };
      }
    },
  };
}

function organizationView(db: Db, org: OrganizationRecord) {
  const owner = db.users.get(org.ownerId);
  return { id: org.id, orgName: org.orgName, orgUrl: org.orgUrl, createdAt: org.createdAt, owner: { id: org.ownerId, name: owner?.name, email: owner?.email } };
}

function membershipView(db: Db, membership: MembershipRecord) {
  const user = db.users.get(membership.userId);
  const { id, userId, orgRoles, status, createdAt } = membership;
  return { id, userId, user: { name: user?.name, email: user?.email }, orgRoles, status, createdAt };
}

/** Roles as sent: a non-empty list of known roles; "owner" only where the member already holds it. */
function rolesField(fields: Record<string, unknown>, held: readonly string[] = []): string[] {
  const roles = fields.orgRoles;
  if (!Array.isArray(roles) || roles.length === 0 || !roles.every((role) => typeof role === 'string' && ROLES.includes(role))) {
    throw new ServiceError(400, `orgRoles must be a non-empty list of ${ROLES.join(', ')}`);
  }
  if (roles.includes('owner') && !held.includes('owner')) throw new ServiceError(403, 'The owner role cannot be given');
  return [...new Set(roles as string[])];
}

/** A membership of the caller's managed organisation; the owner's own cannot be changed. */
function changeableMembership(ctx: RouteContext, caller: UserRecord): MembershipRecord {
  const org = managedOrganization(ctx.db, caller.id);
  const membership = ctx.db.memberships.get(ctx.params.memberId);
  if (!membership || membership.orgId !== org.id) throw new ServiceError(404, 'Member not found');
  if (membership.userId === org.ownerId) throw new ServiceError(403, "The owner's membership cannot be changed");
  return membership;
}

export const organizationRoutes: Route[] = [
  orgRoute('GET', 'organization-profile/', (ctx, caller) => {
    const org = organizationOf(ctx.db, caller.id);
    return org ? organizationView(ctx.db, org) : null;
  }),
  orgRoute('POST', 'organization-profile', (ctx, caller) => {
    const orgName = textField(bodyFields(ctx), 'orgName').trim();
    if (orgName === '') throw new ServiceError(400, 'orgName must not be empty');
    if ([...ctx.db.organizations.values()].some((org) => org.ownerId === caller.id)) {
      throw new ServiceError(409, 'You already own an organization');
    }
    const org: OrganizationRecord = { id: ctx.db.nextId('org'), orgName, createdAt: now(), ownerId: caller.id };
    ctx.db.organizations.set(org.id, org);
    const id = ctx.db.nextId('member');
    ctx.db.memberships.set(id, { id, orgId: org.id, userId: caller.id, orgRoles: ['owner'], status: 'active', invitedBy: caller.name, createdAt: org.createdAt });
    caller.ownedOrg = ownedOrgOf(org);
    return organizationView(ctx.db, org);
  }),
  orgRoute('GET', 'members/query', (ctx, caller) => {
    const org = organizationOf(ctx.db, caller.id);
    if (!org) return [];
    return [...ctx.db.memberships.values()].filter((m) => m.orgId === org.id).map((m) => membershipView(ctx.db, m));
  }),
  orgRoute('GET', 'org/:orgId/member', (ctx, caller) => {
    if (!ctx.db.organizations.has(ctx.params.orgId)) throw new ServiceError(404, 'Organization not found');
    const membership = [...ctx.db.memberships.values()].find((m) => m.orgId === ctx.params.orgId && m.userId === caller.id);
    return membership ? membershipView(ctx.db, membership) : null;
  }),
  orgRoute('POST', 'members', (ctx, caller) => {
    const org = managedOrganization(ctx.db, caller.id);
    const fields = bodyFields(ctx);
    const userId = textField(fields, 'userId');
    if (!ctx.db.users.has(userId)) throw new ServiceError(404, 'User not found');
    const orgRoles = rolesField(fields);
    const invitedBy = textField(fields, 'invitedBy');
    if (invitedBy !== caller.name && invitedBy.toLowerCase() !== caller.email.toLowerCase()) {
      throw new ServiceError(400, 'invitedBy must be your own name or e-mail address');
    }
    if ([...ctx.db.memberships.values()].some((m) => m.orgId === org.id && m.userId === userId)) {
      throw new ServiceError(409, 'That user is already a member');
    }
    const membership: MembershipRecord = { id: ctx.db.nextId('member'), orgId: org.id, userId, orgRoles, status: 'active', invitedBy, createdAt: now() };
    ctx.db.memberships.set(membership.id, membership);
    return membershipView(ctx.db, membership);
  }),
  orgRoute('PUT', 'members/:memberId', (ctx, caller) => {
    const membership = changeableMembership(ctx, caller);
    const fields = bodyFields(ctx);
    const orgRoles = rolesField(fields, membership.orgRoles);
    const status = textField(fields, 'status');
    if (!STATUSES.includes(status)) throw new ServiceError(400, `status must be one of ${STATUSES.join(', ')}`);
    Object.assign(membership, { orgRoles, status });
    return membershipView(ctx.db, membership);
  }),
  orgRoute('DELETE', 'members/:memberId', (ctx, caller) => {
    const membership = changeableMembership(ctx, caller);
    ctx.db.memberships.delete(membership.id);
    return { id: membership.id };
  }),
  {
    // Puts the sample organisation back without ending anyone's session, as a full reset would.
    method: 'POST',
    pattern: '/__standin/organization/reset',
    access: 'open',
    handle(ctx) {
      ctx.db.organizations.clear();
      ctx.db.memberships.clear();
      for (const user of ctx.db.users.values()) delete user.ownedOrg;
      seedOrganization(ctx.db);
      return { status: 204 };
    },
  },
];
