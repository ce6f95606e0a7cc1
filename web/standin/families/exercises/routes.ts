import { ok, ServiceError, type Answer } from '../../http';
import { bodyFields, textField } from '../../guards';
import { API, type Route, type RouteContext } from '../../router';
import type { MemorySectionRecord } from '../memory/tables';
import { ownedSpace } from '../spaces/access';

type Post = MemorySectionRecord['posts'][number];

/** The lesson with that id, with its branch key, in a space the caller owns. */
function ownedPost(ctx: RouteContext): { post: Post; section: MemorySectionRecord; branchId: string } {
  for (const [key, sections] of ctx.db.memory) {
    for (const [branchId, section] of Object.entries(sections)) {
      const post = section.posts.find((p) => p.id === ctx.params.exerciseId);
      if (!post) continue;
      ownedSpace(ctx, key.split('/')[0]);
      return { post, section, branchId };
    }
  }
  throw new ServiceError(404, 'Exercise not found');
}

// The exercise service says what went wrong in `message`, not in `error`.
function withMessage(run: () => Answer): Answer {
  try {
    return run();
  } catch (error) {
    if (error instanceof ServiceError) return { status: error.status, body: { success: false, message: error.message } };
    throw error;
  }
}

export const exerciseRoutes: Route[] = [
  {
    method: 'DELETE',
    pattern: `${API}/exercise/:exerciseId`,
    access: 'signed-in',
    handle: (ctx) =>
      withMessage(() => {
        const { post, section } = ownedPost(ctx);
        section.posts = section.posts.filter((p) => p !== post);
        return ok({ success: true, message: 'Exercise deleted' });
      }),
  },
  {
    method: 'PATCH',
    pattern: `${API}/exercise/:exerciseId`,
    access: 'signed-in',
    handle: (ctx) =>
      withMessage(() => {
        const { post, branchId } = ownedPost(ctx);
        const fields = bodyFields(ctx);
        const content = textField(fields, 'content');
        if (fields.title !== undefined) post.title = textField(fields, 'title');
        post.content = content;
        return ok({ success: true, data: { ...post, branchId } });
      }),
  },
];
