import { apiClient, createServiceThunk, servicePath } from '../../foundation/api';
import type { FoundationState } from '../../foundation/store';
import type { CommentReaction, Thread, ThreadComment } from './threadRecords';

export interface CreateThreadArgs {
  resourceId: string;
  positionX: number;
  positionY: number;
  initialComment: string;
}

export interface AddCommentArgs {
  threadId: string;
  comment: string;
  createdBy: string;
}

export interface ThreadPositionArgs {
  threadId: string;
  positionX: number;
  positionY: number;
}

interface Envelope<T> {
  success?: boolean;
  data?: T;
}

interface ReactionsReply {
  success?: boolean;
  action?: string;
  reactions?: CommentReaction[];
}

/** Raised when a thread list arrives for another resource than the one open by then: the slice drops it. */
export class StaleThreadsError extends Error {
  constructor(resourceId: string) {
    super(`Threads of ${resourceId} arrived after it was left`);
    this.name = 'StaleThreadsError';
  }
}

export const createThread = createServiceThunk('threads/create', async ({ resourceId, positionX, positionY, initialComment }: CreateThreadArgs) => {
  const body = (await apiClient.post<Envelope<Thread> & Partial<Thread>>('/threads', { resourceId, positionX, positionY, comment: initialComment })).data;
  return body;
});

export const getThreadsByResource = createServiceThunk('threads/getByResource', async (resourceId: string, { getState }) => {
  const body = (await apiClient.get<Envelope<Thread[]>>(servicePath`/threads/resource/${resourceId}`)).data;
  // A slow answer must not show the notes of a resource the page has left.
  const open = (getState() as Partial<FoundationState>).resources?.currentResource?.id;
  if (open !== undefined && open !== resourceId) throw new StaleThreadsError(resourceId);
  return body.data;
});

export const deleteThread = createServiceThunk('threads/delete', async (threadId: string) => {
  await apiClient.delete(servicePath`/threads/${threadId}`);
  return threadId;
});

export const addComment = createServiceThunk('threads/addComment', async ({ threadId, comment, createdBy }: AddCommentArgs) => {
  const body = (await apiClient.post<Envelope<ThreadComment>>('/comments', { threadId, comment, createdBy })).data;
  return { threadId, comment: body.data, createdBy };
});

export const editComment = createServiceThunk('threads/editComment', async ({ commentId, comment }: { commentId: string; comment: string }) => {
  const body = (await apiClient.put<Envelope<Partial<ThreadComment>>>(servicePath`/comments/${commentId}`, { comment })).data;
  return { commentId, comment: body.data };
});

export const deleteComment = createServiceThunk('threads/deleteComment', async (commentId: string) => {
  await apiClient.delete(servicePath`/comments/${commentId}`);
  return { commentId };
});

export const updatedThreadPosition = createServiceThunk('threads/updatePosition', async ({ threadId, positionX, positionY }: ThreadPositionArgs) => {
  const body = (await apiClient.patch<Envelope<Thread>>(servicePath`/threads/updatePosition/${threadId}`, { positionX, positionY })).data;
  return { threadId, thread: body.data };
});

export const getReactions = createServiceThunk('reactions/get', async ({ commentId }: { commentId: string }) => {
  const body = (await apiClient.get<Envelope<CommentReaction[]>>(servicePath`/comments/${commentId}/reactions`)).data;
  if (body?.success !== true) throw new Error('Failed to fetch reactions');
  return { commentId, reactions: body.data ?? [] };
});

export const addReaction = createServiceThunk('reactions/add', async ({ commentId, emoji }: { commentId: string; emoji: string }) => {
  const body = (await apiClient.post<ReactionsReply>(servicePath`/comments/${commentId}/reactions`, { emoji })).data;
  if (body?.success !== true) throw new Error('Failed to add reaction');
  return { commentId, action: body.action, reactions: body.reactions ?? [] };
});

export const removeReaction = createServiceThunk('reactions/remove', async ({ reactionId }: { reactionId: string }) => {
  const body = (await apiClient.delete<ReactionsReply>(servicePath`/reactions/${reactionId}`)).data;
  if (body?.success !== true) throw new Error('Failed to remove reaction');
  return { reactionId, reactions: body.reactions ?? [] };
});
