export { tokenizeForRanking } from './tokenize';
export { termMatchScore } from './termMatch';
export { rankSpacesForGoal, relevanceTier, scoreSpaceForGoal } from './rankSpaces';
export { buildGoalSpacePrefs, getGoalSpacePrefs } from './goalPrefs';
export { orderGoalSpaces } from './orderGoalSpaces';
export type { GoalSpaceEntry, GoalSpaceOrderInput } from './orderGoalSpaces';
export type * from './types';
