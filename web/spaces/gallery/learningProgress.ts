import type { LearningCounts } from '../../foundation/records';

export interface LearningProgressValue {
  learned: number;
  total: number;
}

/** A resource's learning progress, or null when its counts lack "New" or "Learned". */
export function learningProgress(counts: LearningCounts | undefined): LearningProgressValue | null {
  const learned = counts?.Learned;
  const fresh = counts?.New;
  if (typeof learned !== 'number' || typeof fresh !== 'number') return null;
  return { learned, total: learned + fresh };
}
