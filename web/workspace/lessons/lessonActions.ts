import type { RateBranch, ToggleBranch } from '../insights/useLearningHandlers';
import type { LessonItem } from './lessonItems';

/** What a lesson card and the carousel may do with an item; a missing handler leaves its control out or inactive. */
export interface LessonActions {
  onRate?: RateBranch;
  onToggle?: ToggleBranch;
  onSave?: (item: LessonItem, content: string) => void;
  onDelete?: (item: LessonItem) => void;
}
