import type { Db } from '../../db';

export interface CommentRecord {
  id: string;
  comment: string;
  userId: string;
  createdAt: string;
}

export interface ThreadRecord {
  id: string;
  resourceId: string;
  positionX: number;
  positionY: number;
  createdBy: string;
  comments: CommentRecord[];
}

export interface ReactionRecord {
  id: string;
  emoji: string;
  userId: string;
}

declare module '../../db' {
  interface Db {
    /** Notes on resources by thread id, in the order they were made. */
    threads: Map<string, ThreadRecord>;
    /** Each comment's emoji reactions by comment id, in the order they were given. */
    reactions: Map<string, ReactionRecord[]>;
  }
}

export const threadTables = (): Pick<Db, 'threads' | 'reactions'> => ({ threads: new Map(), reactions: new Map() });
