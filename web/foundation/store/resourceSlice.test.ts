import { describe, expect, it } from 'vitest';
import { getRecentResources, updateUserMap } from '../api/resourcesApi';
import type { ResourceAnalysis } from '../records';
import { clearAllAnalyses, resourceReducer, setCurrentAnalysis, setCurrentResource } from './resourceSlice';
import { updateResourceLearningCount } from './spacesSlice';

const initial = resourceReducer(undefined, { type: 'init' });
const recent = [{ id: 'r1', link: 'l', spaceId: 's1' }];
const analysis: ResourceAnalysis = { analysis_id: 'a1', root: 'Root', hierarchy: { branches: [{ name: 'Old' }] } };

describe('resource slice', () => {
  it('fills the shuffled list only when shuffling was asked for', () => {
    const plain = resourceReducer(initial, getRecentResources.fulfilled(recent, 'r', { shuffle: false }));
    expect(plain).toMatchObject({ recentResources: recent, shuffledResources: null, isShuffled: false });
    const shuffled = resourceReducer(initial, getRecentResources.fulfilled(recent, 'r', { shuffle: true }));
    expect(shuffled).toMatchObject({ recentResources: recent, shuffledResources: recent, isShuffled: true });
  });

  it('records a failed recent list with its message or its own sentence', () => {
    const failed = resourceReducer(initial, getRecentResources.rejected(new Error(''), 'r', {}));
    expect(failed).toMatchObject({ isLoading: false, error: 'Failed to fetch recent resources' });
  });

  it('takes an edited map into the current analysis and keeps the rest of it', () => {
    const args = { spaceId: 's', analysisId: 'a1', nodeLocation: {}, value: 'v', mapType: 'BreakDown' };
    const state = resourceReducer(resourceReducer(initial, setCurrentAnalysis(analysis)), updateUserMap.fulfilled({ map: { mapData: { branches: [{ name: 'New' }] } } }, 'r', args));
    expect(state.currentAnalysis).toEqual({ analysis_id: 'a1', root: 'Root', hierarchy: { branches: [{ name: 'New' }] } });
    expect(resourceReducer(initial, updateUserMap.fulfilled({ map: { mapData: { branches: [] } } }, 'r', args)).currentAnalysis).toBeNull();
    expect(resourceReducer(resourceReducer(initial, setCurrentAnalysis(analysis)), updateUserMap.fulfilled({}, 'r', args)).currentAnalysis).toEqual(analysis);
  });

  it('applies the learning-count rule to the open resource only', () => {
    const open = resourceReducer(initial, setCurrentResource({ id: 'r1', link: 'l', learningCounts: { Learned: 0, New: 0 } }));
    const marked = resourceReducer(open, updateResourceLearningCount({ spaceId: 's', resourceId: 'r1', learningStatus: 'Learned' }));
    expect(marked.currentResource?.learningCounts).toEqual({ Learned: 1, New: 0 });
    const other = resourceReducer(open, updateResourceLearningCount({ spaceId: 's', resourceId: 'r2', learningStatus: 'Learned' }));
    expect(other.currentResource?.learningCounts).toEqual({ Learned: 0, New: 0 });
  });

  it('clears all three analyses at once', () => {
    const state = resourceReducer(resourceReducer(initial, setCurrentAnalysis(analysis)), clearAllAnalyses());
    expect(state).toMatchObject({ currentAnalysis: null, currentCausalAnalysis: null, currentQuestionAnalysis: null });
  });
});
