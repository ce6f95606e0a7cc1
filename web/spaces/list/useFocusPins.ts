import toast from 'react-hot-toast';
import { pinFocusSpaces, removeFocusSpaces } from '../../foundation/api';
import type { GoalMemory } from '../../foundation/ranking';
import { spacesNoun } from './spaceCounts';

export interface FocusPinsInput {
  selectedIds: readonly string[];
  /** The goal in focus, when a goal (not Recent) is. */
  focusGoalId: string | null;
  goals: readonly GoalMemory[];
  reloadGoals: () => Promise<void>;
}

/** Pinning the selected spaces to a goal and taking them out of the focused one; the goals are read back after either. */
export function useFocusPins({ selectedIds, focusGoalId, goals, reloadGoals }: FocusPinsInput) {
  const pinTo = async (goal: GoalMemory) => {
    if (selectedIds.length === 0) return;
    try {
      await pinFocusSpaces(goal.id, [...selectedIds]);
    } catch {
      toast.error('Failed to add to focus');
      return;
    }
    await reloadGoals();
    toast.success(`Added ${spacesNoun(selectedIds.length)} to "${goal.payload?.shortName || 'focus'}"`);
  };

  const unpinFromFocus = async () => {
    if (selectedIds.length === 0 || focusGoalId === null) return;
    try {
      await removeFocusSpaces(focusGoalId, [...selectedIds]);
    } catch {
      toast.error('Failed to unpin from focus');
      return;
    }
    await reloadGoals();
    const name = goals.find((goal) => goal.id === focusGoalId)?.payload?.shortName || 'this focus';
    toast.success(`Removed ${spacesNoun(selectedIds.length)} from "${name}"`);
  };

  return { pinTo, unpinFromFocus, canUnpin: focusGoalId !== null };
}
