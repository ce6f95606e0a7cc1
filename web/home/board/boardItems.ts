import type { RecentResource } from '../../foundation/records';

/** How many rows the column lists. */
export const BOARD_ROWS = 10;

/** The time of a `createdAt`, or null when it is missing or not a readable time. */
export function createdTime(createdAt: unknown): number | null {
  if (typeof createdAt !== 'string') return null;
  const time = Date.parse(createdAt);
  return Number.isNaN(time) ? null : time;
}

/**
 * Newest first; resources without a readable time go last, in the order they
 * came. The comparison is total, so every engine sorts the same.
 */
export function newestFirst<T extends { createdAt?: unknown }>(items: readonly T[]): T[] {
  return items
    .map((item, index) => ({ item, index, time: createdTime(item.createdAt) }))
    .sort((a, b) => {
      if (a.time !== null && b.time !== null && a.time !== b.time) return b.time - a.time;
      if ((a.time === null) !== (b.time === null)) return a.time === null ? 1 : -1;
      return a.index - b.index;
    })
    .map(({ item }) => item);
}

/** The column's rows: the shuffled list while the store holds one, else the recent one; newest first, ten at most. */
export function boardItems(recent: readonly RecentResource[], shuffled: readonly RecentResource[] | null): RecentResource[] {
  return newestFirst(shuffled ?? recent).slice(0, BOARD_ROWS);
}
