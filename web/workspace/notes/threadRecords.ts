// The notes of a resource as the service sends them: threads, their comments
// and the comments' emoji reactions.

export interface ThreadCommentAuthor {
  id: string;
  name?: string;
}

export interface ThreadComment {
  id: string;
  comment: string;
  user: ThreadCommentAuthor;
  createdAt: string;
}

/** A note on a resource: at a point of its insight map, or nowhere at (0, 0). */
export interface Thread {
  id: string;
  /** The resource's id, or the resource itself. */
  resource: string | { id: string };
  positionX: number;
  positionY: number;
  createdBy: string;
  /** In the service's order; absent counts as empty. */
  comments?: ThreadComment[];
}

export interface CommentReaction {
  id: string;
  /** The emoji character itself. */
  emoji: string;
  userId: string;
}

/** The id of the resource a thread belongs to, whichever form the service sent it in. */
export function threadResourceId(thread: Thread): string | undefined {
  const { resource } = thread;
  return typeof resource === 'string' ? resource : resource?.id;
}

/** Whether the thread has a place on the insight map: (0, 0), or no position at all, means none. */
export function isPlacedOnMap(thread: Thread): boolean {
  return (Number(thread.positionX) || 0) !== 0 || (Number(thread.positionY) || 0) !== 0;
}
