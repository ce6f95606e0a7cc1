import type { Account } from '../../accounts';
import type { Db } from '../../db';

export const DEMO_ACCOUNT: Account = { email: 'demo@brambleworth.test', name: 'Demo Learner', picture: '' };
export const PEER_ACCOUNT: Account = { email: 'bea@brambleworth.test', name: 'Bea Marlow', picture: '' };
/** A learner with a large library: 150 spaces of her own and 7 shared with her (families/library). */
export const LIBRARY_ACCOUNT: Account = { email: 'rowan@brambleworth.test', name: 'Rowan Archer', picture: '' };
/** A learner who has saved nothing yet: the home page offers the starter picker. */
export const FRESH_ACCOUNT: Account = { email: 'fresh@brambleworth.test', name: 'Fresh Starter', picture: '' };
/** The accounts the stand-in sign-in knows from the start. */
export const SAMPLE_ACCOUNTS = [DEMO_ACCOUNT, PEER_ACCOUNT, LIBRARY_ACCOUNT, FRESH_ACCOUNT];

export const DEMO_USER_ID = 'user-demo';
export const PEER_USER_ID = 'user-bea';
export const LIBRARY_USER_ID = 'user-rowan';
export const FRESH_USER_ID = 'user-fresh';

export const SAMPLE_CREATED = '2026-11-02T09:30:00.000Z';
export const SAMPLE_UPDATED = '2026-12-10T16:45:00.000Z';

/** The sample learners, each with a service profile. */
export function seedUsers(db: Db): void {
  db.users.set(DEMO_USER_ID, { id: DEMO_USER_ID, email: DEMO_ACCOUNT.email, name: DEMO_ACCOUNT.name, createdAt: SAMPLE_CREATED });
  db.users.set(PEER_USER_ID, { id: PEER_USER_ID, email: PEER_ACCOUNT.email, name: PEER_ACCOUNT.name, createdAt: SAMPLE_CREATED });
  db.users.set(LIBRARY_USER_ID, { id: LIBRARY_USER_ID, email: LIBRARY_ACCOUNT.email, name: LIBRARY_ACCOUNT.name, createdAt: SAMPLE_CREATED });
  db.users.set(FRESH_USER_ID, { id: FRESH_USER_ID, email: FRESH_ACCOUNT.email, name: FRESH_ACCOUNT.name, createdAt: SAMPLE_CREATED });
}
