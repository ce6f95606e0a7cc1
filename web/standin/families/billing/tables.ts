import type { Db } from '../../db';
import { BillingBook } from './book';

declare module '../../db' {
  interface Db {
    /** Subscriptions, checkouts, payments and portal visits of every account. */
    billing: BillingBook;
  }
}

export const billingTables = (): Pick<Db, 'billing'> => ({ billing: new BillingBook() });
