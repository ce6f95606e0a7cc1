import type { Db } from '../../db';

export interface MemorySectionRecord {
  memoryId: string;
  signalUsefulness: string;
  learningStatus: string;
  posts: { id: string; type: string; title: string; content: string; inspiredBy?: string }[];
}

declare module '../../db' {
  interface Db {
    /** Learning-memory sections by "spaceId/resourceId". */
    memory: Map<string, Record<string, MemorySectionRecord>>;
  }
}

export const memoryTables = (): Pick<Db, 'memory'> => ({ memory: new Map() });
