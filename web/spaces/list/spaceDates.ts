import { format } from 'date-fns';
import type { Space } from '../../foundation/records';

/**
 * When a space was last updated, in epoch milliseconds, or null when its
 * `updatedAt` is missing or unreadable. Everything that sorts or prints the
 * date goes through here: formatting an invalid date throws while rendering,
 * which would take the whole application down with one bad record.
 */
export function updatedTime(space: Space): number | null {
  if (typeof space.updatedAt !== 'string') return null;
  const time = Date.parse(space.updatedAt);
  return Number.isFinite(time) ? time : null;
}

/** The card's date ("Mar 05, 2026"), or nothing for a space without a readable date. */
export function cardDate(space: Space): string {
  const time = updatedTime(space);
  return time === null ? '' : format(time, 'MMM dd, yyyy');
}

/**
 * Newest first by `updatedAt`; equal times keep their input order, and spaces
 * without a readable date count as the oldest.
 */
export function newestFirst(spaces: readonly Space[]): Space[] {
  return spaces
    .map((space, index) => ({ space, index, time: updatedTime(space) ?? Number.NEGATIVE_INFINITY }))
    .sort((a, b) => (a.time === b.time ? a.index - b.index : b.time - a.time))
    .map((entry) => entry.space);
}
