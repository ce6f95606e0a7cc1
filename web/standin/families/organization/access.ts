import { ServiceError } from '../../http';
import type { Db } from '../../db';
import type { OrganizationRecord } from './tables';

const MANAGING_ROLES = ['owner', 'admin'];

/** The organisation a user owns, else the first one the user belongs to. */
export function organizationOf(db: Db, userId: string): OrganizationRecord | undefined {
  for (const org of db.organizations.values()) if (org.ownerId === userId) return org;
  for (const membership of db.memberships.values()) {
    if (membership.userId === userId) return db.organizations.get(membership.orgId);
  }
  return undefined;
}

/** Its owner and its active admins manage an organisation. */
export function managesOrganization(db: Db, org: OrganizationRecord, userId: string): boolean {
  if (org.ownerId === userId) return true;
  for (const membership of db.memberships.values()) {
    if (membership.orgId !== org.id || membership.userId !== userId || membership.status !== 'active') continue;
    if (membership.orgRoles.some((role) => MANAGING_ROLES.includes(role))) return true;
  }
  return false;
}

/** The caller's organisation, when the caller may change its members; 403 otherwise. */
export function managedOrganization(db: Db, userId: string): OrganizationRecord {
  const org = organizationOf(db, userId);
  if (!org) throw new ServiceError(403, 'You belong to no organization');
  if (!managesOrganization(db, org, userId)) throw new ServiceError(403, 'Only the owner and admins can change members');
  return org;
}
