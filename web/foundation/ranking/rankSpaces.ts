import type { Space } from '../records/records';
import { termMatchScore } from './termMatch';
import { tokenizeForRanking } from './tokenize';
import type { GoalModel, RankedSpace, RelevanceTier } from './types';

const DAY_MS = 86_400_000;
const RECENT_MS = 30 * DAY_MS;
const BOOST = 0.08;
const DEEP_SPACE_RESOURCES = 5;
const DEFAULT_TITLE_WEIGHT = 0.7;
const DEFAULT_DESCRIPTION_WEIGHT = 0.3;

export function relevanceTier(score: number): RelevanceTier {
  if (score >= 0.5) return 'high';
  if (score >= 0.25) return 'medium';
  return 'low';
}

function resourceCountOf(space: Space): number {
  return space.resourceCount ?? space.sharedResourcesCount ?? 0;
}

function keywordScore(space: Space, model: GoalModel): number {
  const description = (space.description ?? '').trim();
  const titleTokens = tokenizeForRanking(space.title ?? '');
  const descriptionTokens = tokenizeForRanking(description);
  const [titleWeight, descriptionWeight] = description
    ? [model.signals?.titleWeight ?? DEFAULT_TITLE_WEIGHT, model.signals?.descriptionWeight ?? DEFAULT_DESCRIPTION_WEIGHT]
    : [1, 0];

  const keywords = model.keywords ?? [];
  // The norm counts only the three heaviest keywords while the sum runs over
  // all of them, so a rich model can reach the cap without every term matching.
  const norm = keywords
    .map((keyword) => keyword.weight)
    .sort((a, b) => b - a)
    .slice(0, 3)
    .reduce((sum, weight) => sum + weight / 10, 0);
  if (!(norm > 0)) return 0;

  const raw = keywords.reduce((sum, { term, weight }) => {
    const lower = (term ?? '').toLowerCase();
    const match = termMatchScore(lower, titleTokens) * titleWeight + termMatchScore(lower, descriptionTokens) * descriptionWeight;
    return sum + (weight / 10) * match;
  }, 0);
  return Math.min(1, raw / norm);
}

/** A space's relevance to a goal, 0 to 1, boosts included. `now` is in epoch milliseconds. */
export function scoreSpaceForGoal(space: Space, model: GoalModel, now: number = Date.now()): number {
  let score = keywordScore(space, model);
  const updated = Date.parse(space.updatedAt ?? '');
  if (Number.isFinite(updated) && now - updated < RECENT_MS) score = Math.min(1, score + BOOST);
  if (model.signals?.depthBoost && resourceCountOf(space) >= DEEP_SPACE_RESOURCES) score = Math.min(1, score + BOOST);
  return score;
}

/**
 * The spaces worth showing for a goal, best first, "low" ones left out. Equal
 * scores keep the input order, so own spaces passed first stay ahead of shared ones.
 */
export function rankSpacesForGoal(spaces: readonly Space[], model: GoalModel, now: number = Date.now()): RankedSpace[] {
  return spaces
    .map((space) => {
      const score = scoreSpaceForGoal(space, model, now);
      return { space, score, tier: relevanceTier(score) };
    })
    .filter((entry) => entry.tier !== 'low')
    .sort((a, b) => b.score - a.score);
}
