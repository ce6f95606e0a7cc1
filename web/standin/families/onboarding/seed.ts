import type { Account } from '../../accounts';
import type { Db } from '../../db';
import type { MembershipRecord } from '../organization/tables';

export const ACME_ORG_ID = 'org-acme';

/** People whose first sign-in opens the onboarding chat: one with no organisation, one already in Acme. */
export const ONBOARDING_PEOPLE = {
  newcomer: { id: 'user-nell', email: 'nell@brambleworth.test', name: 'Nell Newcombe' },
  acmeMember: { id: 'user-ivo', email: 'ivo@acme.test', name: 'Ivo Acreman' },
} as const;

const ACME_OWNER = { id: 'user-orla', email: 'orla@acme.test', name: 'Orla Acreman' };

export const ONBOARDING_ACCOUNTS: Account[] = Object.values(ONBOARDING_PEOPLE).map(({ email, name }) => ({
  email,
  name,
  picture: '',
  firstSignIn: true,
}));

const CREATED = '2026-11-20T08:00:00.000Z';

/**
 * Acme, owned by Orla, with Ivo as an active member. Ivo's profile exists
 * before his first sign-in, as it does for someone the organisation added.
 */
export function seedOnboarding(db: Db): void {
  db.organizations.set(ACME_ORG_ID, { id: ACME_ORG_ID, orgName: 'Acme', createdAt: CREATED, ownerId: ACME_OWNER.id });
  const { acmeMember } = ONBOARDING_PEOPLE;
  for (const person of [ACME_OWNER, acmeMember]) db.users.set(person.id, { ...person, createdAt: CREATED });
  const memberships: MembershipRecord[] = [
    { id: 'member-orla', orgId: ACME_ORG_ID, userId: ACME_OWNER.id, orgRoles: ['owner'], status: 'active', invitedBy: ACME_OWNER.name, createdAt: CREATED },
    { id: 'member-ivo', orgId: ACME_ORG_ID, userId: acmeMember.id, orgRoles: ['member'], status: 'active', invitedBy: ACME_OWNER.name, createdAt: CREATED },
  ];
  for (const membership of memberships) db.memberships.set(membership.id, membership);
}
