import { describe, expect, it } from 'vitest';
import { deleteResource, updateResource } from '../api/resourcesApi';
import {
  addLinks,
  analyzeSpace,
  cloneSpace,
  createSpace,
  deleteSpace,
  getAllSearchableSpaces,
  getSharedSpaces,
  getSpaceById,
  getUserResourceSummaries,
  getUserSpaces,
  updateSpace,
} from '../api/spacesApi';
import type { Space } from '../records';
import { spacesReducer, updateResourceLearningCount, type SpacesState } from './spacesSlice';

const initial = spacesReducer(undefined, { type: 'init' });
const space = (id: string, extra: Partial<Space> = {}): Space => ({ id, title: `Space ${id}`, ...extra });
const withSpaces = (patch: Partial<SpacesState>): SpacesState => ({ ...initial, ...patch });
const userArg = { userId: 'u1' };

describe('spaces list replies', () => {
  const page = { page: 1, limit: 100, total: 7, totalPages: 3 };
  it.each([
    ['a plain array', [space('a')], ['a'], 0, 1],
    ['a page', { data: [space('a'), space('b')], pagination: page }, ['a', 'b'], 7, 3],
    ['a page without pagination', { data: [space('a')] }, ['a'], 0, 1],
    ['a reply without data', {}, [], 0, 1],
  ])('getUserSpaces takes %s', (_label, reply, ids, total, totalPages) => {
    const state = spacesReducer(withSpaces({ isLoading: true }), getUserSpaces.fulfilled(reply, 'r', userArg));
    expect(state.spaces.map((s) => s.id)).toEqual(ids);
    expect(state.pagination).toEqual({ page: 1, limit: 100, total, totalPages });
    expect(state.isLoading).toBe(false);
  });

  it.each([
    ['a page', { data: [space('s')], pagination: page }, ['s']],
    ['a reply without data', {}, []],
  ])('getSharedSpaces takes %s, leaving the pagination to the own list', (_label, reply, ids) => {
    const ownPage = { data: [], pagination: { ...page, total: 150, totalPages: 2 } };
    const own = spacesReducer(initial, getUserSpaces.fulfilled(ownPage, 'o', userArg));
    const state = spacesReducer(own, getSharedSpaces.fulfilled(reply, 'r', userArg));
    expect(state.sharedSpaces.map((s) => s.id)).toEqual(ids);
    expect(state.pagination).toEqual({ page: 1, limit: 100, total: 150, totalPages: 2 });
  });

  describe('overlapping list loads', () => {
    const pageArg = (n: number) => ({ userId: 'u1', page: n });
    const ownPage = (id: string) => ({ data: [space(id)], pagination: page });
    // Page 1 is asked, then page 2 before page 1 answers.
    const asked = [
      getUserSpaces.pending('own-1', pageArg(1)),
      getSharedSpaces.pending('shared-1', pageArg(1)),
      getUserSpaces.pending('own-2', pageArg(2)),
      getSharedSpaces.pending('shared-2', pageArg(2)),
    ].reduce(spacesReducer, initial);

    it.each([
      ['the later answers arrive first', ['own-2', 'shared-2', 'own-1', 'shared-1']],
      ['the earlier answers arrive first', ['own-1', 'shared-1', 'own-2', 'shared-2']],
    ])('keep the latest page when %s', (_case, order) => {
      const answers: Record<string, Parameters<typeof spacesReducer>[1]> = {
        'own-1': getUserSpaces.fulfilled(ownPage('p1'), 'own-1', pageArg(1)),
        'own-2': getUserSpaces.fulfilled(ownPage('p2'), 'own-2', pageArg(2)),
        'shared-1': getSharedSpaces.fulfilled({ data: [space('s1')] }, 'shared-1', pageArg(1)),
        'shared-2': getSharedSpaces.fulfilled({ data: [space('s2')] }, 'shared-2', pageArg(2)),
      };
      const state = order.map((id) => answers[id]).reduce(spacesReducer, asked);
      expect([state.spaces.map((s) => s.id), state.sharedSpaces.map((s) => s.id)]).toEqual([['p2'], ['s2']]);
    });

    it('keeps the latest page of resource summaries', () => {
      const summaries = (id: string) => ({ data: [{ id }], pagination: { page: 1, limit: 50, total: 2, totalPages: 2 } });
      const state = [
        getUserResourceSummaries.pending('sum-1', pageArg(1)),
        getUserResourceSummaries.pending('sum-2', pageArg(2)),
        getUserResourceSummaries.fulfilled(summaries('row-2'), 'sum-2', pageArg(2)),
        getUserResourceSummaries.fulfilled(summaries('row-1'), 'sum-1', pageArg(1)),
      ].reduce(spacesReducer, initial);
      expect(state.resourceSummaries?.data.map((row) => row.id)).toEqual(['row-2']);
    });

    it('ignores the failure of an overtaken load', () => {
      const failed = spacesReducer(asked, getUserSpaces.rejected(new Error('late'), 'own-1', pageArg(1)));
      expect(failed.error).toBeNull();
      const latestFailed = spacesReducer(asked, getSharedSpaces.rejected(new Error('down'), 'shared-2', pageArg(2)));
      expect(latestFailed.error).toBe('down');
    });
  });

  it('puts the searchable list into both lists', () => {
    const state = spacesReducer(initial, getAllSearchableSpaces.fulfilled([space('x')], 'r', userArg));
    expect(state.searchableSpaces).toEqual([space('x')]);
    expect(state.spaces).toEqual([space('x')]);
  });
});

describe('space mutations', () => {
  const open = space('a', { resources: [{ id: 'r1', link: 'l1' }, { id: 'r2', link: 'l2', title: 'Old' }] });
  const loaded = withSpaces({ spaces: [open, space('b')], searchableSpaces: [open, space('b')], currentSpace: open });

  it.each([
    ['the open space', 'a', null],
    ['another space', 'b', 'a'],
  ])('deleting %s removes it from both lists', (_label, id, currentId) => {
    const state = spacesReducer(loaded, deleteSpace.fulfilled(id, 'r', { spaceId: id }));
    expect(state.spaces.map((s) => s.id)).not.toContain(id);
    expect(state.searchableSpaces.map((s) => s.id)).not.toContain(id);
    expect(state.currentSpace?.id ?? null).toBe(currentId);
  });

  it('appends a created space to both lists and opens it', () => {
    const args = { userId: 'u1', data: { title: 'c', description: '', resources: [] } };
    const state = spacesReducer(loaded, createSpace.fulfilled(space('c'), 'r', args));
    expect(state.spaces.map((s) => s.id)).toEqual(['a', 'b', 'c']);
    expect(state.searchableSpaces.map((s) => s.id)).toEqual(['a', 'b', 'c']);
    expect(state.currentSpace?.id).toBe('c');
  });

  it('keeps the lists as they were when a create or clone reply holds no space', () => {
    const args = { userId: 'u1', data: { title: 'c', description: '', resources: [] } };
    const created = spacesReducer(loaded, createSpace.fulfilled('' as unknown as Space, 'r', args));
    expect(created.spaces).toEqual(loaded.spaces);
    expect(created.currentSpace).toEqual(open);
    const cloned = spacesReducer(loaded, cloneSpace.fulfilled('' as unknown as Space, 'r', { spaceId: 'a', userId: 'u1' }));
    expect(cloned.spaces).toEqual(loaded.spaces);
  });

  it('puts a cloned space first in the user list only', () => {
    const state = spacesReducer(loaded, cloneSpace.fulfilled(space('k'), 'r', { spaceId: 'a', userId: 'u1' }));
    expect(state.spaces.map((s) => s.id)).toEqual(['k', 'a', 'b']);
    expect(state.searchableSpaces.map((s) => s.id)).toEqual(['a', 'b']);
  });

  it.each([
    ['addLinks', addLinks.fulfilled(space('a', { title: 'New' }), 'r', { spaceId: 'a', data: { resources: [], addMode: 'individual' } })],
    ['updateSpace', updateSpace.fulfilled(space('a', { title: 'New' }), 'r', { spaceId: 'a', data: { title: 'New' } })],
  ])('%s replaces the space in both lists and as the open space', (_label, action) => {
    const state = spacesReducer(loaded, action);
    expect(state.spaces[0].title).toBe('New');
    expect(state.searchableSpaces[0].title).toBe('New');
    expect(state.currentSpace?.title).toBe('New');
    expect(state.spaces[1].title).toBe('Space b');
  });

  it('takes fresh metadata of an analysed resource into the open space, keeping the title when it has none', () => {
    const arg = { spaceId: 'a', resourceId: 'r2' };
    const titled = spacesReducer(loaded, analyzeSpace.fulfilled({ resources: { resourceId: 'r2', resourceMetadata: { title: 'Fresh', duration: 60 } } }, 'r', arg));
    expect(titled.currentSpace?.resources?.[1]).toMatchObject({ title: 'Fresh', metadata: { duration: 60 } });
    const untitled = spacesReducer(loaded, analyzeSpace.fulfilled({ resources: { resourceId: 'r2', resourceMetadata: { title: '' } } }, 'r', arg));
    expect(untitled.currentSpace?.resources?.[1].title).toBe('Old');
  });

  it('removes a deleted resource from the open space, and a failed deletion clears the loading flag', () => {
    const pending = spacesReducer(loaded, deleteResource.pending('r', 'r1'));
    expect(pending.isLoading).toBe(true);
    const done = spacesReducer(pending, deleteResource.fulfilled({ resourceId: 'r1' }, 'r', 'r1'));
    expect(done.currentSpace?.resources?.map((r) => r.id)).toEqual(['r2']);
    expect(spacesReducer(pending, deleteResource.rejected(new Error('Network Error'), 'r', 'r1')).isLoading).toBe(false);
  });

  it('replaces an updated resource in the open space', () => {
    const args = { resourceId: 'r1', updates: { title: 'T' } };
    const state = spacesReducer(loaded, updateResource.fulfilled({ id: 'r1', link: 'l1', title: 'T' }, 'r', args));
    expect(state.currentSpace?.resources?.[0].title).toBe('T');
  });
});

describe('rejections', () => {
  const args = { userId: 'u1', data: { title: 't', description: '', resources: [] } };
  it.each([
    ['the service text a thunk rejected with', createSpace.rejected(null, 'r', args, 'Quota reached'), 'Quota reached'],
    ['its own sentence for an empty rejection value', createSpace.rejected(null, 'r', args, ''), 'Failed to add space'],
    ['the transport message', getUserSpaces.rejected(new Error('Network Error'), 'r', userArg), 'Network Error'],
    ['its own sentence for an empty message', getUserSpaces.rejected(new Error(''), 'r', userArg), 'Failed to fetch user spaces'],
    ['the clone rejection value', cloneSpace.rejected(null, 'r', { spaceId: 'a', userId: 'u1' }, 'No access'), 'No access'],
  ])('records %s', (_label, action, text) => {
    const state = spacesReducer(withSpaces({ isLoading: true }), action);
    expect(state.error).toBe(text);
    expect(state.isLoading).toBe(false);
  });
});

describe('learning counts of the open space', () => {
  const counted = (learningCounts?: { Learned?: number; New?: number }) =>
    withSpaces({ currentSpace: space('a', { resources: [{ id: 'r1', link: 'l', learningCounts }] }) });

  it.each([
    ['no counts', undefined, 'Learned', { Learned: 1, New: 0 }],
    ['no counts', undefined, 'New', { Learned: 0, New: 1 }],
    ['zero counts', { Learned: 0, New: 0 }, 'Learned', { Learned: 1, New: 0 }],
    ['two learned', { Learned: 2, New: 0 }, 'New', { Learned: 1, New: 1 }],
    ['one new', { Learned: 0, New: 1 }, 'Learned', { Learned: 1, New: 0 }],
    ['only a learned count', { Learned: 3 }, 'Learned', { Learned: 4, New: 0 }],
  ])('from %s, marking %s', (_label, counts, learningStatus, expected) => {
    const state = spacesReducer(counted(counts), updateResourceLearningCount({ spaceId: 'a', resourceId: 'r1', learningStatus }));
    expect(state.currentSpace?.resources?.[0].learningCounts).toEqual(expected);
  });

  it('takes counts given with the update as they are', () => {
    const update = { spaceId: 'a', resourceId: 'r1', learningStatus: 'Learned', learningCounts: { Learned: 9, New: 4 } };
    expect(spacesReducer(counted({ Learned: 1, New: 1 }), updateResourceLearningCount(update)).currentSpace?.resources?.[0].learningCounts).toEqual({ Learned: 9, New: 4 });
  });

  it('leaves another space alone and gives a space without resources an empty list', () => {
    const other = spacesReducer(counted({ Learned: 1, New: 1 }), updateResourceLearningCount({ spaceId: 'b', resourceId: 'r1', learningStatus: 'New' }));
    expect(other.currentSpace?.resources?.[0].learningCounts).toEqual({ Learned: 1, New: 1 });
    const bare = spacesReducer(withSpaces({ currentSpace: space('a') }), updateResourceLearningCount({ spaceId: 'a', resourceId: 'r1', learningStatus: 'New' }));
    expect(bare.currentSpace?.resources).toEqual([]);
  });
});

describe('overlapping space loads', () => {
  const load = (spaceId: string, requestId: string) => ({ arg: { spaceId }, requestId });
  const pending = ({ arg, requestId }: ReturnType<typeof load>) => getSpaceById.pending(requestId, arg);
  const fulfilled = ({ arg, requestId }: ReturnType<typeof load>) => getSpaceById.fulfilled(space(arg.spaceId), requestId, arg);
  const rejected = ({ arg, requestId }: ReturnType<typeof load>) =>
    getSpaceById.rejected(new Error('Request failed with status code 404'), requestId, arg);

  it('stores only the answer of the latest load, whichever arrives last', () => {
    const first = load('s1', 'r1');
    const second = load('s2', 'r2');
    const state = [pending(first), pending(second), fulfilled(second), fulfilled(first)].reduce(spacesReducer, initial);
    expect(state.currentSpace?.id).toBe('s2');
    expect(state.isLoading).toBe(false);
  });

  it('ignores a late failure of an older load and keeps the newer one loading', () => {
    const first = load('s1', 'r1');
    const second = load('s2', 'r2');
    const state = [pending(first), pending(second), rejected(first)].reduce(spacesReducer, initial);
    expect(state.isLoading).toBe(true);
    expect(state.error).toBeNull();
  });

  it('records the latest failure and keeps the space it held', () => {
    const held = load('s1', 'r0');
    const failing = load('s2', 'r1');
    const state = [pending(held), fulfilled(held), pending(failing), rejected(failing)].reduce(spacesReducer, initial);
    expect(state.currentSpace?.id).toBe('s1');
    expect(state.error).toBe('Request failed with status code 404');
  });
});
