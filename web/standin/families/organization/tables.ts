import type { Db } from '../../db';

export interface OrganizationRecord {
  id: string;
  orgName: string;
  orgUrl?: string;
  createdAt: string;
  ownerId: string;
}

export interface MembershipRecord {
  id: string;
  orgId: string;
  userId: string;
  orgRoles: string[];
  status: string;
  /** The name or e-mail address of whoever added the member. */
  invitedBy: string;
  createdAt: string;
}

/** The profile's summary of the organisation a user owns. */
export interface OwnedOrgRecord {
  id: string;
  orgName: string;
  orgUrl?: string;
  createdAt: string;
}

declare module '../users/tables' {
  interface UserRecord {
    ownedOrg?: OwnedOrgRecord;
  }
}

declare module '../../db' {
  interface Db {
    /** Organisation profiles by id. */
    organizations: Map<string, OrganizationRecord>;
    /** Memberships by id. */
    memberships: Map<string, MembershipRecord>;
  }
}

export const organizationTables = (): Pick<Db, 'organizations' | 'memberships'> => ({
  organizations: new Map(),
  memberships: new Map(),
});

export function ownedOrgOf(org: OrganizationRecord): OwnedOrgRecord {
  return { id: org.id, orgName: org.orgName, orgUrl: org.orgUrl, createdAt: org.createdAt };
}
