import { RECENT_FOCUS_ID, type Space } from '../../foundation/records';
import { buildGoalSpacePrefs, getGoalSpacePrefs, orderGoalSpaces, type GoalMemory } from '../../foundation/ranking';
import { newestFirst } from './spaceDates';

/** How many spaces the Recent focus shows. */
export const RECENT_SPACE_COUNT = 20;

export interface ShownOrderInput {
  /** The spaces left by the filter chain. */
  filtered: readonly Space[];
  /** None, `RECENT_FOCUS_ID` or a goal's id. */
  focusId: string | null;
  goals: readonly GoalMemory[];
  /** The ranking pool, where pinned spaces are looked up. */
  pool: readonly Space[];
  now?: number;
}

/**
 * The list the spaces page shows: newest first, cut to the newest twenty
 * under the Recent focus; under a goal with a model, its pinned spaces in pin
 * order and then its ranked spaces, removed and "low" ones left out.
 */
export function orderShownSpaces({ filtered, focusId, goals, pool, now = Date.now() }: ShownOrderInput): Space[] {
  if (focusId === RECENT_FOCUS_ID) return newestFirst(filtered).slice(0, RECENT_SPACE_COUNT);
  const model = focusId === null ? null : goals.find((goal) => goal.id === focusId)?.payload?.model;
  if (focusId === null || !model) return newestFirst(filtered);
  const prefs = getGoalSpacePrefs(buildGoalSpacePrefs(goals), focusId);
  return orderGoalSpaces({ candidates: filtered, model, prefs, pinPool: pool, now }).map((entry) => entry.space);
}
