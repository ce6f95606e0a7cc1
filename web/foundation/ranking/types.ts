import type { Space } from '../records/records';

export interface GoalKeyword {
  term: string;
  weight: number;
}

export interface GoalSignals {
  /** 0.7 when absent. */
  titleWeight?: number;
  /** 0.3 when absent. */
  descriptionWeight?: number;
  depthBoost?: boolean;
}

/** A goal's keyword model, built by the service from the goal's text. */
export interface GoalModel {
  keywords: GoalKeyword[];
  signals: GoalSignals;
}

export interface GoalPayload {
  goalText?: string;
  shortName?: string;
  /** A goal without a model is not ranked. */
  model?: GoalModel | null;
  /** In pin order; anything but a list counts as none. */
  pinnedSpaceIds?: unknown;
  removedSpaceIds?: unknown;
}

/** A learning goal as the service keeps it in the user's memory. */
export interface GoalMemory {
  id: string;
  isActive?: boolean;
  createdAt?: string;
  payload?: GoalPayload;
}

export type RelevanceTier = 'high' | 'medium' | 'low';

export interface RankedSpace {
  space: Space;
  /** 0 to 1. */
  score: number;
  tier: RelevanceTier;
}

export interface SpacePrefs {
  pinned: string[];
  removed: string[];
}

/** Each goal's pinned and removed spaces, by goal id. */
export type GoalSpacePrefs = Record<string, SpacePrefs>;
