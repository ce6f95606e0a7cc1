import type { Db } from '../../db';
import { DEMO_USER_ID } from '../users/seed';

/** The demo learner starts on the free plan, as a new account does. */
export function seedBilling(db: Db): void {
  db.billing.switchTo(DEMO_USER_ID, 'hobby');
}
