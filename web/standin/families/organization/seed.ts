import type { Account } from '../../accounts';
import type { Db } from '../../db';
import { DEMO_USER_ID } from '../users/seed';
import { ownedOrgOf, type MembershipRecord } from './tables';

export const SAMPLE_ORG_ID = 'org-bramble';

/** The organisation's people besides its owner, the demo learner. */
export const ORG_PEOPLE = {
  admin: { id: 'user-ada', email: 'ada@brambleworth.test', name: 'Ada Thornbury' },
  member: { id: 'user-milo', email: 'milo@brambleworth.test', name: 'Milo Fenwick' },
  viewer: { id: 'user-vera', email: 'vera@brambleworth.test', name: 'Vera Quill' },
  suspended: { id: 'user-sid', email: 'sid@brambleworth.test', name: 'Sid Hollow' },
  /** Has a profile and belongs to no organisation: one to add. */
  outsider: { id: 'user-noor', email: 'noor@brambleworth.test', name: 'Noor Ashdown' },
} as const;

/** The memberships' ids, which the member paths name. */
export const SAMPLE_MEMBERSHIP_IDS = {
  owner: 'member-owner',
  admin: 'member-ada',
  member: 'member-milo',
  viewer: 'member-vera',
  suspended: 'member-sid',
} as const;

/** The admin can sign in, to try the page as a manager who does not own the organisation. */
export const ORG_ACCOUNTS: Account[] = [{ email: ORG_PEOPLE.admin.email, name: ORG_PEOPLE.admin.name, picture: '' }];

const JOINED = '2026-11-03T10:00:00.000Z';

/**
 * The demo learner owns "Bramble Study Group", with an admin, a member, a
 * viewer and a suspended member; Bea and Noor belong to no organisation.
 */
export function seedOrganization(db: Db): void {
  const org = {
    id: SAMPLE_ORG_ID,
    orgName: 'Bramble Study Group',
    orgUrl: 'https://study.brambleworth.test',
    createdAt: '2026-11-02T09:45:00.000Z',
    ownerId: DEMO_USER_ID,
  };
  db.organizations.set(org.id, org);
  const owner = db.users.get(DEMO_USER_ID);
  if (owner) owner.ownedOrg = ownedOrgOf(org);

  for (const person of Object.values(ORG_PEOPLE)) {
    db.users.set(person.id, { ...person, createdAt: '2026-10-20T08:00:00.000Z' });
  }
  const membership = (id: string, userId: string, orgRoles: string[], status = 'active'): MembershipRecord => ({
    id,
    orgId: org.id,
    userId,
    orgRoles,
    status,
    invitedBy: 'Demo Learner',
    createdAt: JOINED,
  });
  for (const record of [
    membership(SAMPLE_MEMBERSHIP_IDS.owner, DEMO_USER_ID, ['owner']),
    membership(SAMPLE_MEMBERSHIP_IDS.admin, ORG_PEOPLE.admin.id, ['admin']),
    membership(SAMPLE_MEMBERSHIP_IDS.member, ORG_PEOPLE.member.id, ['member']),
    membership(SAMPLE_MEMBERSHIP_IDS.viewer, ORG_PEOPLE.viewer.id, ['viewer']),
    membership(SAMPLE_MEMBERSHIP_IDS.suspended, ORG_PEOPLE.suspended.id, ['member'], 'suspended'),
  ]) {
    db.memberships.set(record.id, record);
  }
}
