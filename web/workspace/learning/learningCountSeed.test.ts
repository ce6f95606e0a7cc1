import { describe, expect, it } from 'vitest';
import type { Resource, ResourceAnalysis } from '../../foundation/records';
import { learningCountSeed } from './learningCountSeed';

const analysis = (branchCount: number): ResourceAnalysis => ({
  analysis_id: 'a1',
  hierarchy: { branches: Array.from({ length: branchCount }, (_, i) => ({ name: `Branch ${i}` })) },
});
const resource = (learningCounts?: Resource['learningCounts']): Resource => ({ id: 'r1', link: 'https://example.org', learningCounts });

describe('learningCountSeed', () => {
  it('counts every branch as new for a resource counted {0, 0}', () => {
    expect(learningCountSeed('s1', resource({ Learned: 0, New: 0 }), analysis(5))).toEqual({
      spaceId: 's1',
      resourceId: 'r1',
      learningCounts: { Learned: 0, New: 5 },
      learningStatus: 'New',
    });
  });

  it.each([
    ['counts with Learned 2', resource({ Learned: 2, New: 0 }), analysis(5)],
    ['counts with New 3', resource({ Learned: 0, New: 3 }), analysis(5)],
    ['no counts at all', resource(undefined), analysis(5)],
    ['counts missing a status', resource({ New: 0 }), analysis(5)],
    ['an analysis without branches', resource({ Learned: 0, New: 0 }), analysis(0)],
    ['no analysis', resource({ Learned: 0, New: 0 }), null],
    ['no resource', null, analysis(5)],
  ])('seeds nothing for %s', (_case, openResource, currentAnalysis) => {
    expect(learningCountSeed('s1', openResource, currentAnalysis)).toBeNull();
  });
});
