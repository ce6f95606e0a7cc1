import type { Db } from '../../db';

export interface UserRecord {
  id: string;
  email: string;
  name: string;
  createdAt: string;
}

declare module '../../db' {
  interface Db {
    /** Service profiles by user id. */
    users: Map<string, UserRecord>;
  }
}

export const userTables = (): Pick<Db, 'users'> => ({ users: new Map() });

export function userByEmail(db: Db, email: string): UserRecord | undefined {
  const wanted = email.toLowerCase();
  for (const user of db.users.values()) if (user.email.toLowerCase() === wanted) return user;
  return undefined;
}
