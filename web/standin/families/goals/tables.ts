import type { Db } from '../../db';

export interface GoalRecord {
  id: string;
  userId: string;
  memoryType: string;
  isActive: boolean;
  createdAt: string;
  payload: Record<string, unknown>;
}

declare module '../../db' {
  interface Db {
    userMemories: GoalRecord[];
  }
}

export const goalTables = (): Pick<Db, 'userMemories'> => ({ userMemories: [] });
