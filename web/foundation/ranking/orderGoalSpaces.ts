import type { Space } from '../records/records';
import { rankSpacesForGoal, relevanceTier, scoreSpaceForGoal } from './rankSpaces';
import type { GoalModel, RankedSpace, SpacePrefs } from './types';

export interface GoalSpaceEntry extends RankedSpace {
  pinned: boolean;
}

export interface GoalSpaceOrderInput {
  /** The spaces to rank: own spaces first, then those shared with the user. */
  candidates: readonly Space[];
  model: GoalModel | null | undefined;
  prefs: SpacePrefs;
  /** Where pinned ids are looked up; the candidates when absent or empty. */
  pinPool?: readonly Space[];
  now?: number;
}

/**
 * A goal's spaces in the order screens show them: the pinned spaces in pin
 * order (whatever their score, even when also removed), then the ranked spaces
 * that are neither pinned nor removed. A goal without a model lists nothing.
 * Each screen cuts the result to its own length.
 */
export function orderGoalSpaces({ candidates, model, prefs, pinPool, now = Date.now() }: GoalSpaceOrderInput): GoalSpaceEntry[] {
  if (!model) return [];
  const removed = new Set(prefs.removed);
  const ranked = rankSpacesForGoal(candidates, model, now).filter((entry) => !removed.has(entry.space.id));

  const pool = pinPool && pinPool.length > 0 ? pinPool : candidates;
  const pinnedIds = new Set<string>();
  const pinned: GoalSpaceEntry[] = [];
  for (const id of prefs.pinned) {
    const space = pool.find((candidate) => candidate.id === id);
    if (!space || pinnedIds.has(id)) continue;
    pinnedIds.add(id);
    const score = scoreSpaceForGoal(space, model, now);
    pinned.push({ space, score, tier: relevanceTier(score), pinned: true });
  }

  const rest = ranked
    .filter((entry) => !pinnedIds.has(entry.space.id))
    .map((entry) => ({ ...entry, pinned: false }));
  return [...pinned, ...rest];
}
