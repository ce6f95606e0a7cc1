import type { Account } from './accounts';
import type { Db } from './db';
import type { Route } from './router';

/**
 * One family of the stand-in's routes, with the tables it keeps and their
 * sample data. Each family is a folder under families/ (tables.ts, seed.ts,
 * routes.ts, index.ts) named in families/index.ts.
 */
export interface StandinFamily {
  name: string;
  /** The family's tables, empty. */
  tables?: () => Partial<Db>;
  /** Puts the sample data in the family's tables; runs once every family's tables exist. */
  seed?: (db: Db) => void;
  routes: Route[];
  /** Sign-in accounts of people in the family's sample data, beside the sample learners. */
  accounts?: Account[];
}
