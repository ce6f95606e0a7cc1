import {
  QuestionCategory,
  SignalUsefulness,
  SignalUsefulnessScore,
} from './enums';
import type { ResourceMetadata } from './records';

/** The label that travels for a usefulness member name ("VeryUseful" gives "Very Useful"). */
export function usefulnessLabel(member: keyof typeof SignalUsefulness): SignalUsefulness {
  return SignalUsefulness[member];
}

/** 1 to 3 for the three labels, exactly as written; 0 for anything else. */
export function usefulnessScore(label: string | null | undefined): number {
  switch (label) {
    case SignalUsefulness.NotUseful:
      return SignalUsefulnessScore.NotUseful;
    case SignalUsefulness.Useful:
      return SignalUsefulnessScore.Useful;
    case SignalUsefulness.VeryUseful:
      return SignalUsefulnessScore.VeryUseful;
    default:
      return 0;
  }
}

export const QUESTION_CATEGORY_TITLES: Readonly<Record<QuestionCategory, string>> = {
  [QuestionCategory.BigQuestion]: 'Big Questions',
  [QuestionCategory.SupportingQuestion]: 'Supporting Questions',
  [QuestionCategory.FollowUpQuestion]: 'Follow-up Questions',
  [QuestionCategory.MissingQuestion]: 'Missing Questions',
  [QuestionCategory.ConfusionContradiction]: 'Confusion / Contradiction',
};

export const QUESTION_CATEGORY_COLORS: Readonly<Record<QuestionCategory, string>> = {
  [QuestionCategory.BigQuestion]: '#818cf8',
  [QuestionCategory.SupportingQuestion]: '#38bdf8',
  [QuestionCategory.FollowUpQuestion]: '#34d399',
  [QuestionCategory.MissingQuestion]: '#fbbf24',
  [QuestionCategory.ConfusionContradiction]: '#fb7185',
};

export const QUESTION_CATEGORY_FALLBACK_COLOR = 'rgba(255,255,255,0.4)';

/** The stroke colour of a category, with the fallback for one without an entry. */
export function questionCategoryColor(category: string): string {
  return (QUESTION_CATEGORY_COLORS as Record<string, string>)[category] ?? QUESTION_CATEGORY_FALLBACK_COLOR;
}

/** Which list of a `QuestionAnalysis` holds each category, in display order. */
export const QUESTION_CATEGORY_LISTS = [
  [QuestionCategory.BigQuestion, 'bigQuestions'],
  [QuestionCategory.SupportingQuestion, 'supportingQuestions'],
  [QuestionCategory.FollowUpQuestion, 'followUpQuestions'],
  [QuestionCategory.MissingQuestion, 'missingQuestions'],
  [QuestionCategory.ConfusionContradiction, 'confusions'],
] as const;

/** The focus value of the Recent focus, chosen instead of a goal id. */
export const RECENT_FOCUS_ID = '__recent__';

/** The learning-memory key of the branch at a zero-based index. */
export function branchMemoryKey(index: number): string {
  return `branch_${index}`;
}

/** A resource's kind as compared: the wire value lower-cased ("YouTube" is "youtube"). */
export function normalizeResourceType(resourceType: string | null | undefined): string {
  return (resourceType ?? '').toLowerCase();
}

/** Seconds of a resource's metadata: its `duration`, else its `length`; undefined when neither is there. */
export function metadataDuration(metadata: Pick<ResourceMetadata, 'duration' | 'length'> | null | undefined): number | undefined {
  return metadata?.duration ?? metadata?.length;
}
