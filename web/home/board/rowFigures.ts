import { formatDistanceToNow } from 'date-fns';
import type { LearningCounts } from '../../foundation/records';
import { createdTime } from './boardItems';

/** Whole minutes of a duration in seconds; 0 for none, or for anything that is not a positive number. */
export function wholeMinutes(durationSeconds: unknown): number {
  if (typeof durationSeconds !== 'number' || !Number.isFinite(durationSeconds) || durationSeconds <= 0) return 0;
  return Math.floor(durationSeconds / 60);
}

/**
 * "3 days ago" and the like, or null when `createdAt` is not a readable time:
 * the formatting throws on an invalid date, and an uncaught throw while
 * rendering would replace the whole application with the error page.
 */
export function relativeTime(createdAt: unknown): string | null {
  const time = createdTime(createdAt);
  return time === null ? null : formatDistanceToNow(new Date(time), { addSuffix: true });
}

export interface LearningProgress {
  learned: number;
  total: number;
}

function count(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/** Learned branches against all of them, counting every status the service sends. */
export function learningProgress(counts: LearningCounts | undefined | null): LearningProgress {
  const all: Record<string, unknown> = counts ?? {};
  return {
    learned: count(all.Learned),
    total: Object.values(all).reduce<number>((sum, value) => sum + count(value), 0),
  };
}
