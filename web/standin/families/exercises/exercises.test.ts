// @vitest-environment node
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { startStandin, type Standin } from '../../server';

let standin: Standin;

beforeAll(async () => {
  standin = await startStandin({ port: 0 });
});
afterAll(() => standin.close());
beforeEach(() => standin.state.reset());

function call(email: string, method: string, path: string, body?: unknown) {
  const token = standin.state.accounts.sessionFor(email);
  return fetch(`${standin.origin}/api/v1${path}`, {
    method,
    headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
}
const OWNER = 'demo@brambleworth.test';
const VIEWER = 'bea@brambleworth.test';

async function lessonsOf(branch: string): Promise<{ id: string; title: string; content: string }[]> {
  const answer = (await (await call(OWNER, 'GET', '/posts/space/space-ml/res-nn-video')).json()) as {
    data: Record<string, { posts: { id: string; title: string; content: string }[] }>;
  };
  return answer.data[branch].posts;
}

describe('lesson changes', () => {
  it('updates a lesson of the owner and answers with it and its branch', async () => {
    const answer = await call(OWNER, 'PATCH', '/exercise/post-nn-1a', { title: 'Loss landscape', content: 'New text' });
    expect(answer.status).toBe(200);
    expect(((await answer.json()) as { data: unknown }).data).toMatchObject({ id: 'post-nn-1a', branchId: 'branch_1', content: 'New text' });
    expect((await lessonsOf('branch_1'))[0].content).toBe('New text');
  });

  it('deletes a lesson of the owner', async () => {
    expect((await call(OWNER, 'DELETE', '/exercise/post-nn-0a')).status).toBe(200);
    expect((await lessonsOf('branch_0')).map((post) => post.id)).toEqual(['post-nn-0b']);
  });

  it('refuses anyone but the owner, with the reason in `message`, and changes nothing', async () => {
    const space = standin.state.db.spaces.get('space-ml')!;
    space.sharingSetting.sharedUsers.push({ inviteEmail: VIEWER, userName: 'Bea Marlow', invitationStatus: 'accepted' });
    for (const [method, body] of [['PATCH', { content: 'Mine now' }], ['DELETE', undefined]] as const) {
      const answer = await call(VIEWER, method, '/exercise/post-nn-1a', body);
      expect(answer.status).toBe(403);
      expect(await answer.json()).toEqual({ success: false, message: 'Only the owner may change this space' });
    }
    expect((await call(VIEWER, 'PATCH', '/memory/mem-nn-1', { learningStatus: 'Learned' })).status).toBe(403);
    expect(await lessonsOf('branch_1')).toMatchObject([{ content: 'graph TD; A[weights] --> B[loss]' }]);
    expect(standin.state.db.memory.get('space-ml/res-nn-video')!.branch_1.learningStatus).toBe('New');
  });

  it('says so in `message` for a lesson it does not know or a body without text', async () => {
    expect(await (await call(OWNER, 'DELETE', '/exercise/nope')).json()).toEqual({ success: false, message: 'Exercise not found' });
    const answer = await call(OWNER, 'PATCH', '/exercise/post-nn-1a', { content: 5 });
    expect(answer.status).toBe(400);
    expect(await answer.json()).toEqual({ success: false, message: 'Field "content" must be text' });
  });
});

describe('learning-memory updates', () => {
  const counts = () => standin.state.db.spaces.get('space-ml')!.resources.find((r) => r.id === 'res-nn-video')!.learningCounts;

  it('move the resource\'s counts when a branch changes its status, and only then', async () => {
    expect(counts()).toEqual({ New: 2, Learned: 1 });
    await call(OWNER, 'PATCH', '/memory/mem-nn-1', { signalUsefulness: 'Useful', learningStatus: 'Learned' });
    expect(counts()).toEqual({ New: 1, Learned: 2 });
    await call(OWNER, 'PATCH', '/memory/mem-nn-1', { signalUsefulness: 'Very Useful', learningStatus: 'Learned' });
    expect(counts()).toEqual({ New: 1, Learned: 2 });
    await call(OWNER, 'PATCH', '/memory/mem-nn-0', { learningStatus: 'New' });
    expect(counts()).toEqual({ New: 2, Learned: 1 });
  });

  it('change nothing when one field is refused', async () => {
    const answer = await call(OWNER, 'PATCH', '/memory/mem-nn-1', { signalUsefulness: 'Not Useful', learningStatus: 'Done' });
    expect(answer.status).toBe(400);
    expect(standin.state.db.memory.get('space-ml/res-nn-video')!.branch_1).toMatchObject({ signalUsefulness: 'Useful', learningStatus: 'New' });
  });
});
