import type { GoalMemory } from '../../foundation/ranking';

export const GOAL_LIMIT = 10;
export const GOAL_LIMIT_MESSAGE = `That's ${GOAL_LIMIT} goals already — remove one to make room.`;

function createdMs(goal: GoalMemory): number {
  const time = goal.createdAt ? Date.parse(goal.createdAt) : Number.NaN;
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
}

/** Newest first; goals without a readable time go last, in their given order. */
export function newestFirst(goals: readonly GoalMemory[]): GoalMemory[] {
  return [...goals].sort((a, b) => {
    const left = createdMs(a);
    const right = createdMs(b);
    return left === right ? 0 : right > left ? 1 : -1;
  });
}

export function goalShortName(goal: GoalMemory): string {
  return goal.payload?.shortName ?? goal.payload?.goalText ?? '';
}
