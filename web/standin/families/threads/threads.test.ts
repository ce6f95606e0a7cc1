// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startStandin, type Standin } from '../../server';

let standin: Standin;
const tokens: Record<string, string> = {};

beforeAll(async () => {
  standin = await startStandin({ port: 0 });
});
afterAll(() => standin.close());
beforeEach(() => {
  standin.state.reset();
  tokens.demo = standin.state.accounts.sessionFor('demo@brambleworth.test');
  tokens.bea = standin.state.accounts.sessionFor('bea@brambleworth.test');
});

async function call(as: 'demo' | 'bea', method: string, path: string, body?: unknown) {
  const answer = await fetch(`${standin.origin}/api/v1${path}`, {
    method,
    headers: { Authorization: `Bearer ${tokens[as]}`, ...(body === undefined ? {} : { 'Content-Type': 'application/json' }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: answer.status, body: (await answer.json().catch(() => null)) as Record<string, unknown> | null };
}

const VIDEO = 'res-nn-video';
const makePublic = () => {
  standin.state.db.spaces.get('space-ml')!.sharingSetting.isPublic = true;
};

describe('the threads family', () => {
  it('lists the sample notes of the video with their authors, one of them off the map', async () => {
    const { body } = await call('demo', 'GET', `/threads/resource/${VIDEO}`);
    const threads = body!.data as { id: string; positionX: number; positionY: number; resource: unknown; comments: { user: { name: string } }[] }[];
    expect(threads.map((t) => [t.id, t.positionX, t.positionY])).toEqual([
      ['thread-weights', 420, 40],
      ['thread-questions', 0, 0],
      ['thread-bea', 0, 0],
    ]);
    expect(threads[0].resource).toEqual({ id: VIDEO });
    expect(threads[0].comments.map((c) => c.user.name)).toEqual(['Demo Learner', 'Bea Marlow']);
  });

  it('takes the author from the session and refuses a comment that names someone else', async () => {
    const created = await call('demo', 'POST', '/threads', { resourceId: VIDEO, positionX: 5, positionY: 6, comment: ' A note ' });
    expect(created.status).toBe(201);
    expect(created.body!.data).toMatchObject({ resource: VIDEO, createdBy: 'user-demo', comments: [{ comment: 'A note', user: { id: 'user-demo' } }] });
    expect((await call('demo', 'POST', '/comments', { threadId: 'thread-weights', comment: 'hi', createdBy: 'user-bea' })).status).toBe(403);
    expect((await call('demo', 'POST', '/comments', { threadId: 'thread-weights', comment: 'hi', createdBy: 'user-demo' })).status).toBe(201);
  });

  it('keeps private spaces private and opens public ones to any signed-in user', async () => {
    expect((await call('bea', 'GET', `/threads/resource/${VIDEO}`)).status).toBe(404);
    makePublic();
    expect((await call('bea', 'GET', `/threads/resource/${VIDEO}`)).status).toBe(200);
    expect((await call('bea', 'POST', '/threads', { resourceId: VIDEO, positionX: 0, positionY: 0, comment: 'Visiting' })).status).toBe(201);
  });

  it.each([
    ['delete a thread it did not create', 'DELETE', '/threads/thread-weights'],
    ['edit a comment of another', 'PUT', '/comments/comment-weights-1', { comment: 'changed' }],
    ['delete a comment of another', 'DELETE', '/comments/comment-weights-1'],
    ['remove the reaction of another', 'DELETE', '/reactions/reaction-sample-2'],
  ])('refuses a user to %s (403)', async (_case, method, path, body?: unknown) => {
    makePublic();
    expect((await call('bea', method, path, body)).status).toBe(403);
  });

  it('returns the whole reaction list after each change, removing only the own reaction', async () => {
    const added = await call('demo', 'POST', '/comments/comment-weights-1/reactions', { emoji: '👍' });
    const reactions = added.body!.reactions as { id: string; emoji: string; userId: string }[];
    expect(added.body).toMatchObject({ success: true, action: 'added' });
    expect(reactions.map((r) => `${r.emoji} ${r.userId}`)).toEqual(['👍 user-bea', '💡 user-rowan', '👍 user-rowan', '👍 user-demo']);
    const removed = await call('demo', 'DELETE', `/reactions/${reactions[3].id}`);
    expect(removed.status).toBe(200);
    expect((removed.body!.reactions as unknown[]).length).toBe(3);
  });

  it("lets only the space's owner edit its map", async () => {
    makePublic();
    const edit = { spaceId: 'space-ml', analysis_id: 'analysis-nn-1', nodeLocation: { type: 'branch', branchIndex: 0, field: 'name' }, value: 'X', mapType: 'BreakDown' };
    expect((await call('bea', 'PUT', '/maps/analysis-nn-1', edit)).status).toBe(403);
    expect((await call('demo', 'PUT', '/maps/analysis-nn-1', edit)).status).toBe(200);
  });
});
