import { describe, expect, it } from 'vitest';
import { getPostsBySpaceIdResourceId } from '../api/memoryApi';
import type { MemorySections } from '../records';
import { clearMemory, memoryReducer, updateLearningStatus, updateSignalUsefulness } from './memorySlice';

const initial = memoryReducer(undefined, { type: 'init' });
const args = { spaceId: 's', resourceId: 'r' };
const reload = (data: MemorySections | undefined) => getPostsBySpaceIdResourceId.fulfilled({ data }, 'req', args);

const reply: MemorySections = {
  branch_0: { memoryId: 'm0', learningStatus: 'New', signalUsefulness: 'Useful', posts: [{ id: 'p-new', type: 'custom' }] },
  branch_1: { memoryId: 'm1', learningStatus: 'New', signalUsefulness: '', posts: [] },
};

describe('memory reload', () => {
  const rated = [
    updateSignalUsefulness({ sectionKey: 'branch_0', signalUsefulness: 'Very Useful', learningStatus: 'Learned' }),
    updateLearningStatus({ sectionKey: 'branch_9', learningStatus: 'Learned' }),
  ].reduce(memoryReducer, memoryReducer(initial, reload({ branch_0: { memoryId: 'm0', posts: [] } })));

  it('keeps the rating the user just gave and takes everything else from the reply', () => {
    const state = memoryReducer(rated, reload(reply));
    expect(state.postsBySection.branch_0).toEqual({ ...reply.branch_0, learningStatus: 'Learned', signalUsefulness: 'Very Useful' });
    expect(state.postsBySection.branch_1).toEqual(reply.branch_1);
    expect(state).toMatchObject({ loading: false, loaded: true });
  });

  it('drops local sections the reply does not have, but keeps them marked', () => {
    const state = memoryReducer(rated, reload(reply));
    expect(Object.keys(state.postsBySection)).toEqual(['branch_0', 'branch_1']);
    expect(state.dirtyKeys).toEqual({ branch_0: true, branch_9: true });
  });

  it('lets the reply win after a clear', () => {
    const state = memoryReducer(memoryReducer(rated, clearMemory()), reload(reply));
    expect(state.postsBySection).toEqual(reply);
    expect(state.dirtyKeys).toEqual({});
  });

  it('keeps the sections when the reply carries no data', () => {
    expect(memoryReducer(rated, reload(undefined)).postsBySection).toEqual(rated.postsBySection);
  });

  it('gives a section it has not seen the rating and marks it', () => {
    const state = memoryReducer(initial, updateLearningStatus({ sectionKey: 'branch_2', learningStatus: 'Learned' }));
    expect(state.postsBySection.branch_2).toEqual({ learningStatus: 'Learned' });
    expect(state.dirtyKeys.branch_2).toBe(true);
  });
});
