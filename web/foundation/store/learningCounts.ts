import type { LearningCounts, Resource } from '../records';

export interface LearningCountUpdate {
  spaceId: string;
  resourceId: string;
  learningCounts?: LearningCounts;
  learningStatus: string;
}

/**
 * A resource's counts after one of its branches was marked with a status: the
 * counts given with the update, else the old counts moved by one (never below
 * zero), else a first count of one for that status.
 */
export function nextLearningCounts(current: LearningCounts | undefined, update: LearningCountUpdate): LearningCounts {
  if (update.learningCounts) return update.learningCounts;
  const status = update.learningStatus;
  if (current) {
    const moved = (key: 'Learned' | 'New') => {
      const count = current[key] ?? 0;
      return status === key ? count + 1 : Math.max(0, count - 1);
    };
    return { Learned: moved('Learned'), New: moved('New') };
  }
  return { Learned: status === 'Learned' ? 1 : 0, New: status === 'New' ? 1 : 0 };
}

export function applyLearningCount(resource: Resource, update: LearningCountUpdate): void {
  resource.learningCounts = nextLearningCounts(resource.learningCounts, update);
}
