import { describe, expect, it, vi } from 'vitest';
import { makeStore } from '../../app/store';
import { setCurrentResource } from '../../foundation/store';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import {
  addReaction,
  createThread,
  deleteComment,
  getReactions,
  getThreadsByResource,
  removeReaction,
} from './threadsApi';
import { clearThreads } from './threadsSlice';
import type { Thread } from './threadRecords';

vi.mock('../../foundation/auth/sdk', () => ({ getSessionToken: () => 'session-1' }));

const { server, seen } = setUpServiceMocks();

const comment = (id: string, at: string) => ({ id, comment: `text ${id}`, user: { id: 'u1', name: 'Ada' }, createdAt: at });
const thread = (id: string, resource: Thread['resource'], comments = [comment(`${id}-c1`, '2026-12-01T10:00:00Z')]): Thread => ({
  id,
  resource,
  positionX: 10,
  positionY: 20,
  createdBy: 'u1',
  comments,
});

function answerThreads(resourceId: string, threads: Thread[]) {
  server.use(http.get(serviceUrl(`threads/resource/${resourceId}`), () => HttpResponse.json({ success: true, data: threads })));
}

async function storeWithThreadsOf(resourceId: string, threads: Thread[]) {
  const store = makeStore();
  store.dispatch(setCurrentResource({ id: resourceId, link: `https://example.org/${resourceId}` }));
  answerThreads(resourceId, threads);
  await store.dispatch(getThreadsByResource(resourceId));
  return store;
}

describe('a created thread', () => {
  it.each<[string, string | null, Thread['resource'], boolean]>([
    ['with nothing loaded', null, 'r9', true],
    ['of the loaded resource, named by its id', 'r1', 'r1', true],
    ['of the loaded resource, named by a record', 'r1', { id: 'r1' }, true],
    ['of another resource', 'r1', { id: 'r2' }, false],
  ])('%s is kept: %s', async (_case, loaded, resource, kept) => {
    const store = loaded ? await storeWithThreadsOf(loaded, []) : makeStore();
    const { comments: _ignored, ...bare } = thread('t-new', resource);
    void _ignored;
    store.dispatch(createThread.fulfilled({ data: bare }, 'req', { resourceId: 'x', positionX: 0, positionY: 0, initialComment: 'hi' }));
    const state = store.getState().threads;
    expect(state.threads.map((t: Thread) => t.id)).toEqual(kept ? ['t-new'] : []);
    expect(state.newlyCreatedThread).toEqual(kept ? { ...bare, comments: [] } : null);
    expect(state.loading).toBe(false);
  });

  it('is read from the body itself when the answer has no data member', () => {
    const store = makeStore();
    store.dispatch(createThread.fulfilled(thread('t-body', 'r1') as never, 'req', { resourceId: 'r1', positionX: 0, positionY: 0, initialComment: 'hi' }));
    expect(store.getState().threads.newlyCreatedThread?.id).toBe('t-body');
  });
});

describe('loading threads', () => {
  it('empties the list and records the failure when the load fails', async () => {
    const store = await storeWithThreadsOf('r1', [thread('t1', 'r1')]);
    server.use(http.get(serviceUrl('threads/resource/r1'), () => new HttpResponse(null, { status: 500 })));
    await store.dispatch(getThreadsByResource('r1'));
    expect(store.getState().threads).toMatchObject({ threads: [], error: 'Request failed with status code 500', loading: false });
  });

  it('sends the resource id escaped as one path segment', async () => {
    const store = makeStore();
    server.use(http.get(serviceUrl('threads/resource/a%2F..%2Fb'), () => HttpResponse.json({ success: true, data: [] })));
    await store.dispatch(getThreadsByResource('a/../b'));
    expect(seen.map((r) => r.url)).toEqual([serviceUrl('threads/resource/a%2F..%2Fb')]);
  });

  it.each<[string, (store: ReturnType<typeof makeStore>) => void, Record<string, unknown>]>([
    ['after clearThreads', (store) => store.dispatch(clearThreads()), { threads: [], resourceId: null, loading: false }],
    ['once another resource is open, keeping what is shown', (store) => store.dispatch(setCurrentResource({ id: 'r2', link: 'm' })), { threads: [], resourceId: null, error: null }],
  ])('drops a list that lands %s', async (_case, meanwhile, expected) => {
    const store = makeStore();
    store.dispatch(setCurrentResource({ id: 'r1', link: 'l' }));
    let answer!: () => void;
    server.use(
      http.get(serviceUrl('threads/resource/r1'), async () => {
        await new Promise<void>((resolve) => (answer = resolve));
        return HttpResponse.json({ success: true, data: [thread('t1', 'r1')] });
      }),
    );
    const load = store.dispatch(getThreadsByResource('r1'));
    await vi.waitFor(() => expect(answer).toBeTypeOf('function'));
    meanwhile(store);
    answer();
    await load;
    expect(store.getState().threads).toMatchObject(expected);
  });
});

describe('comments and reactions', () => {
  it('removes a deleted comment from its thread along with its reactions', async () => {
    const store = await storeWithThreadsOf('r1', [thread('t1', 'r1', [comment('c1', '2026-12-01T10:00:00Z'), comment('c2', '2026-12-01T11:00:00Z')])]);
    store.dispatch(getReactions.fulfilled({ commentId: 'c1', reactions: [{ id: 'x1', emoji: '👍', userId: 'u1' }] }, 'req', { commentId: 'c1' }));
    store.dispatch(deleteComment.fulfilled({ commentId: 'c1' }, 'req', 'c1'));
    const state = store.getState().threads;
    expect(state.threads[0].comments?.map((c: { id: string }) => c.id)).toEqual(['c2']);
    expect(state.reactions).toEqual({});
  });

  it("replaces the list of the comment that held a removed reaction, with that comment's flag cleared", async () => {
    const store = await storeWithThreadsOf('r1', [thread('t1', 'r1')]);
    const own = { id: 'x1', emoji: '👍', userId: 'u1' };
    const other = { id: 'x2', emoji: '👍', userId: 'u2' };
    store.dispatch(addReaction.fulfilled({ commentId: 'c1', action: 'added', reactions: [own, other] }, 'req', { commentId: 'c1', emoji: '👍' }));
    store.dispatch(removeReaction.pending('req', { reactionId: 'x1' }));
    expect(store.getState().threads.reactionLoading).toEqual({ c1: true });
    store.dispatch(removeReaction.fulfilled({ reactionId: 'x1', reactions: [other] }, 'req', { reactionId: 'x1' }));
    expect(store.getState().threads).toMatchObject({ reactions: { c1: [other] }, reactionLoading: { c1: false } });
  });

  it.each([
    ['{success: false}', () => HttpResponse.json({ success: false, data: [{ id: 'x', emoji: '👍', userId: 'u' }] })],
    ['a body without success', () => HttpResponse.json({ data: [] })],
  ])('counts a reactions reply of %s as "Failed to fetch reactions", leaving the reactions unset', async (_case, reply) => {
    const store = makeStore();
    server.use(http.get(serviceUrl('comments/c1/reactions'), reply));
    await store.dispatch(getReactions({ commentId: 'c1' }));
    expect(store.getState().threads).toMatchObject({ reactions: {}, reactionLoading: { c1: false }, error: 'Failed to fetch reactions' });
  });
});
