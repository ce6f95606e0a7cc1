// Records of the organisation calls, with the service's field names.

export const OrgRole = {
  OWNER: 'owner',
  ADMIN: 'admin',
  MEMBER: 'member',
  VIEWER: 'viewer',
} as const;
export type OrgRole = (typeof OrgRole)[keyof typeof OrgRole];

export const MemberStatus = {
  ACTIVE: 'active',
  INACTIVE: 'inactive',
  PENDING: 'pending',
  SUSPENDED: 'suspended',
} as const;
export type MemberStatus = (typeof MemberStatus)[keyof typeof MemberStatus];

export interface OrgOwner {
  id: string;
  name?: string;
  email?: string;
}

export interface OrgMember {
  /** The membership's id, which the member paths name. */
  id: string;
  /** The member's user id. */
  userId: string;
  user?: { name?: string; email?: string };
  /** Role values as the service sends them; one outside `OrgRole` is shown as it is. */
  orgRoles?: string[];
  status?: MemberStatus;
  /** When the member joined. */
  createdAt?: string;
}

export interface Organization {
  id: string;
  orgName: string;
  owner?: OrgOwner;
  members?: OrgMember[];
}

/** The service's answers to organisation calls: {success, data}. */
export interface OrgEnvelope<T> {
  success?: boolean;
  data?: T;
}

export interface CreateOrganizationArgs {
  payload: { orgName: string };
}

export interface AddOrgMemberArgs {
  userId: string;
  orgRoles: string[];
  invitedBy: string;
}

export interface UpdateOrgMemberArgs {
  memberId: string;
  orgRoles: string[];
  /** The client only ever sends "active". */
  status: MemberStatus;
}
