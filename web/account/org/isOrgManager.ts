import { OrgRole, type Organization } from './orgTypes';

const MANAGING_ROLES: readonly string[] = [OrgRole.ADMIN, OrgRole.OWNER];

/**
 * Whether the user manages the organisation: its owner, or a member whose
 * roles include "admin" or "owner". Without an organisation or a user, nobody does.
 */
export function isOrgManager(org: Organization | null | undefined, userId: string | null | undefined): boolean {
  if (!org || !userId) return false;
  if (org.owner?.id === userId) return true;
  return (org.members ?? []).some(
    (member) => member.userId === userId && (member.orgRoles ?? []).some((role) => MANAGING_ROLES.includes(role)),
  );
}
