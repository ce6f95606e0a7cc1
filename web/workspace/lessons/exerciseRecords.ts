import type { MemoryPost } from '../../foundation/records';

/** A lesson of the `exercise` slice: a memory post with the key of the branch it belongs to. */
export interface Exercise extends MemoryPost {
  /** "branch_" and the branch's index. */
  branchId: string;
}

export const EXERCISE_TYPE_LABELS: Readonly<Record<string, string>> = {
  custom: 'Custom Exercise',
  diagram: 'Concept Diagram',
  lesson: 'Lesson',
  news: 'News',
};

export const EXERCISE_TYPE_PRIORITY: Readonly<Record<string, number>> = { custom: 1, diagram: 2, lesson: 3 };

export function exerciseTypeLabel(type: string): string {
  return EXERCISE_TYPE_LABELS[type] ?? 'Exercise';
}

export function exerciseTypePriority(type: string): number {
  return EXERCISE_TYPE_PRIORITY[type] ?? 999;
}
