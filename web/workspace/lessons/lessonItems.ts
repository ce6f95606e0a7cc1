import { branchMemoryKey, LearningStatus, type AnalysisBranch, type MemoryPost, type MemorySections } from '../../foundation/records';
import { exerciseTypePriority, type Exercise } from './exerciseRecords';

/** One card of the lessons view: a post with its branch's learning state. */
export interface LessonItem {
  post: MemoryPost | Exercise;
  branchIndex: number;
  signalStrength: string | null;
  learningStatus: string;
  memoryId: string;
}

// Posts about the resource's audience, not lessons to study.
const HIDDEN_TYPES = new Set(['icp', 'icp_pitch']);

// Array.prototype.sort is stable, so equal kinds keep their order.
const byKind = <T>(kind: (item: T) => string) => (a: T, b: T) => exerciseTypePriority(kind(a)) - exerciseTypePriority(kind(b));

/** The lessons of every branch, kinds in their fixed order: custom exercises first across all branches, then diagrams, lessons, the rest. */
export function buildLessonItems(
  branches: AnalysisBranch[],
  memory: MemorySections,
  exercises: Record<string, Exercise[]>,
): LessonItem[] {
  const items: LessonItem[] = [];
  branches.forEach((_branch, branchIndex) => {
    const key = branchMemoryKey(branchIndex);
    const section = memory[key];
    const posts: (MemoryPost | Exercise)[] = [...(section?.posts ?? []), ...(exercises[key] ?? [])]
      .filter((post) => !HIDDEN_TYPES.has(post.type))
      .sort(byKind((post) => post.type));
    for (const post of posts) {
      items.push({
        post,
        branchIndex,
        signalStrength: section?.signalUsefulness || null,
        learningStatus: section?.learningStatus || LearningStatus.New,
        memoryId: section?.memoryId ?? '',
      });
    }
  });
  return items.sort(byKind((item) => item.post.type));
}

/** Learned items of all, and the bar's share: never under 5 %, so an empty row still shows its colour. */
export function lessonProgress(items: LessonItem[]): { learned: number; total: number; percent: number } {
  const learned = items.filter((item) => item.learningStatus === LearningStatus.Learned).length;
  const total = items.length;
  return { learned, total, percent: Math.max(total > 0 ? (learned / total) * 100 : 0, 5) };
}
