import { bodyFields, now, textField } from '../../guards';
import { ok, ServiceError } from '../../http';
import { API, type Route, type RouteContext } from '../../router';
import { canSee, type SpaceRecord } from '../spaces/tables';
import { assertOwnUserId, signedInProfile } from '../users/access';
import type { CommentRecord, ThreadRecord } from './tables';

// Notes are open to whoever may see the resource's space, and on public
// spaces to any signed-in user. Authors are taken from the session, never
// from the body: a named author other than the caller is refused.

function spaceOfResource(ctx: RouteContext, resourceId: string): SpaceRecord | undefined {
  return [...ctx.db.spaces.values()].find((space) => space.resources.some((r) => r.id === resourceId));
}

function assertMayNote(ctx: RouteContext, resourceId: string): void {
  const space = spaceOfResource(ctx, resourceId);
  if (!space || !(space.sharingSetting.isPublic || canSee(space, signedInProfile(ctx)))) throw new ServiceError(404, 'Resource not found');
}

function threadOf(ctx: RouteContext, threadId: string): ThreadRecord {
  const thread = ctx.db.threads.get(threadId);
  if (!thread) throw new ServiceError(404, 'Thread not found');
  assertMayNote(ctx, thread.resourceId);
  return thread;
}

function commentOf(ctx: RouteContext, commentId: string): { thread: ThreadRecord; comment: CommentRecord } {
  for (const thread of ctx.db.threads.values()) {
    const comment = thread.comments.find((c) => c.id === commentId);
    if (comment) {
      assertMayNote(ctx, thread.resourceId);
      return { thread, comment };
    }
  }
  throw new ServiceError(404, 'Comment not found');
}

function commentView(ctx: RouteContext, comment: CommentRecord) {
  const author = ctx.db.users.get(comment.userId);
  return { id: comment.id, comment: comment.comment, user: { id: comment.userId, name: author?.name ?? '' }, createdAt: comment.createdAt };
}

function threadView(ctx: RouteContext, thread: ThreadRecord, resource: 'text' | 'record') {
  return {
    id: thread.id,
    resource: resource === 'text' ? thread.resourceId : { id: thread.resourceId },
    positionX: thread.positionX,
    positionY: thread.positionY,
    createdBy: thread.createdBy,
    comments: thread.comments.map((c) => commentView(ctx, c)),
  };
}

function position(fields: Record<string, unknown>, name: string): number {
  const value = fields[name];
  if (typeof value !== 'number' || !Number.isFinite(value)) throw new ServiceError(400, `Field "${name}" must be a number`);
  return value;
}

function noteText(fields: Record<string, unknown>): string {
  const text = textField(fields, 'comment').trim();
  if (text === '') throw new ServiceError(400, 'A comment needs text');
  return text;
}

export const threadRoutes: Route[] = [
  {
    method: 'POST',
    pattern: `${API}/threads`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const resourceId = textField(fields, 'resourceId');
      assertMayNote(ctx, resourceId);
      const me = signedInProfile(ctx);
      const thread: ThreadRecord = {
        id: ctx.db.nextId('thread'),
        resourceId,
        positionX: position(fields, 'positionX'),
        positionY: position(fields, 'positionY'),
        createdBy: me.id,
        comments: [{ id: ctx.db.nextId('comment'), comment: noteText(fields), userId: me.id, createdAt: now() }],
      };
      ctx.db.threads.set(thread.id, thread);
      return { status: 201, body: { success: true, data: threadView(ctx, thread, 'text') } };
    },
  },
  {
    method: 'GET',
    pattern: `${API}/threads/resource/:resourceId`,
    access: 'signed-in',
    handle(ctx) {
      assertMayNote(ctx, ctx.params.resourceId);
      const threads = [...ctx.db.threads.values()].filter((t) => t.resourceId === ctx.params.resourceId);
      return ok({ success: true, data: threads.map((t) => threadView(ctx, t, 'record')) });
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/threads/:threadId`,
    access: 'signed-in',
    handle(ctx) {
      const thread = threadOf(ctx, ctx.params.threadId);
      if (thread.createdBy !== signedInProfile(ctx).id) throw new ServiceError(403, 'Only its creator may delete a thread');
      for (const comment of thread.comments) ctx.db.reactions.delete(comment.id);
      ctx.db.threads.delete(thread.id);
      return ok({ success: true, message: 'Thread deleted' });
    },
  },
  {
    method: 'PATCH',
    pattern: `${API}/threads/updatePosition/:threadId`,
    access: 'signed-in',
    handle(ctx) {
      const thread = threadOf(ctx, ctx.params.threadId);
      const fields = bodyFields(ctx);
      thread.positionX = position(fields, 'positionX');
      thread.positionY = position(fields, 'positionY');
      return ok({ success: true, data: threadView(ctx, thread, 'text') });
    },
  },
  {
    method: 'POST',
    pattern: `${API}/comments`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const thread = threadOf(ctx, textField(fields, 'threadId'));
      const me = assertOwnUserId(ctx, fields.createdBy);
      const comment: CommentRecord = { id: ctx.db.nextId('comment'), comment: noteText(fields), userId: me.id, createdAt: now() };
      thread.comments.push(comment);
      return { status: 201, body: { success: true, data: commentView(ctx, comment) } };
    },
  },
  {
    method: 'PUT',
    pattern: `${API}/comments/:commentId`,
    access: 'signed-in',
    handle(ctx) {
      const { comment } = commentOf(ctx, ctx.params.commentId);
      if (comment.userId !== signedInProfile(ctx).id) throw new ServiceError(403, 'Only its author may edit a comment');
      comment.comment = noteText(bodyFields(ctx));
      return ok({ success: true, data: commentView(ctx, comment) });
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/comments/:commentId`,
    access: 'signed-in',
    handle(ctx) {
      const { thread, comment } = commentOf(ctx, ctx.params.commentId);
      if (comment.userId !== signedInProfile(ctx).id) throw new ServiceError(403, 'Only its author may delete a comment');
      thread.comments = thread.comments.filter((c) => c.id !== comment.id);
      ctx.db.reactions.delete(comment.id);
      return ok({ success: true, message: 'Comment deleted' });
    },
  },
  {
    method: 'GET',
    pattern: `${API}/comments/:commentId/reactions`,
    access: 'signed-in',
    handle(ctx) {
      const { comment } = commentOf(ctx, ctx.params.commentId);
      return ok({ success: true, data: ctx.db.reactions.get(comment.id) ?? [] });
    },
  },
  {
    method: 'POST',
    pattern: `${API}/comments/:commentId/reactions`,
    access: 'signed-in',
    handle(ctx) {
      const { comment } = commentOf(ctx, ctx.params.commentId);
      const emoji = textField(bodyFields(ctx), 'emoji');
      if (emoji === '') throw new ServiceError(400, 'A reaction needs an emoji');
      const me = signedInProfile(ctx);
      const reactions = ctx.db.reactions.get(comment.id) ?? [];
      const already = reactions.some((r) => r.userId === me.id && r.emoji === emoji);
      if (!already) reactions.push({ id: ctx.db.nextId('reaction'), emoji, userId: me.id });
      ctx.db.reactions.set(comment.id, reactions);
      return ok({ success: true, action: already ? 'exists' : 'added', reactions });
    },
  },
  {
    method: 'DELETE',
    pattern: `${API}/reactions/:reactionId`,
    access: 'signed-in',
    handle(ctx) {
      for (const [commentId, reactions] of ctx.db.reactions) {
        const reaction = reactions.find((r) => r.id === ctx.params.reactionId);
        if (!reaction) continue;
        commentOf(ctx, commentId);
        if (reaction.userId !== signedInProfile(ctx).id) throw new ServiceError(403, 'Only its author may remove a reaction');
        const rest = reactions.filter((r) => r !== reaction);
        ctx.db.reactions.set(commentId, rest);
        return ok({ success: true, action: 'removed', reactions: rest });
      }
      throw new ServiceError(404, 'Reaction not found');
    },
  },
];
