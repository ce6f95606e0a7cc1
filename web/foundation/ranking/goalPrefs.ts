import type { GoalMemory, GoalSpacePrefs, SpacePrefs } from './types';

function idList(value: unknown): string[] {
  return Array.isArray(value) ? value : [];
}

export function buildGoalSpacePrefs(goals: readonly GoalMemory[]): GoalSpacePrefs {
  const prefs: GoalSpacePrefs = {};
  for (const goal of goals) {
    prefs[goal.id] = {
      pinned: idList(goal.payload?.pinnedSpaceIds),
      removed: idList(goal.payload?.removedSpaceIds),
    };
  }
  return prefs;
}

export function getGoalSpacePrefs(prefs: GoalSpacePrefs, goalId: string): SpacePrefs {
  return Object.hasOwn(prefs, goalId) ? prefs[goalId] : { pinned: [], removed: [] };
}
