import type { Resource, ResourceAnalysis } from '../../foundation/records';
import type { LearningCountUpdate } from '../../foundation/store';

/**
 * The first counts of a resource the service has counted nothing for yet:
 * with counts {Learned 0, New 0} and an analysis with branches, every branch
 * is new. Null when there is nothing to seed.
 */
export function learningCountSeed(
  spaceId: string | undefined,
  resource: Resource | null,
  analysis: ResourceAnalysis | null,
): LearningCountUpdate | null {
  if (!spaceId || !resource || !analysis) return null;
  const counts = resource.learningCounts;
  const branches = analysis.hierarchy?.branches;
  if (!counts || counts.Learned !== 0 || counts.New !== 0 || !branches?.length) return null;
  return { spaceId, resourceId: resource.id, learningCounts: { Learned: 0, New: branches.length }, learningStatus: 'New' };
}
