import { useCallback, useEffect, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { activateGoal, createGoal, deleteMemory, listMemories } from '../../foundation/api';
import type { GoalMemory } from '../../foundation/ranking';
import { GOAL_LIMIT, GOAL_LIMIT_MESSAGE, goalShortName, newestFirst } from './goalOrder';

export interface FocusGoals {
  goals: GoalMemory[];
  selectedId: string | null;
  creating: boolean;
  selectGoal(goal: GoalMemory): void;
  removeGoal(goal: GoalMemory): void;
  addGoal(text: string): Promise<void>;
}

/** The user's goals, the one the page shows, and the calls that change them. */
export function useFocusGoals(): FocusGoals {
  const [goals, setGoals] = useState<GoalMemory[]>([]);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [creating, setCreating] = useState(false);
  // Answers arrive after other changes to the list: they apply to the list as it is then.
  const goalsRef = useRef(goals);
  useEffect(() => {
    goalsRef.current = goals;
  }, [goals]);

  useEffect(() => {
    let cancelled = false;
    listMemories('goal').then(
      (loaded) => {
        if (!cancelled) setGoals(newestFirst(loaded));
      },
      () => undefined,
    );
    return () => {
      cancelled = true;
    };
  }, []);

  // While nothing is selected, the first active goal is.
  const shownId = selectedId ?? goals.find((goal) => goal.isActive === true)?.id ?? null;
  const shownIdRef = useRef(shownId);
  useEffect(() => {
    shownIdRef.current = shownId;
  }, [shownId]);

  const selectGoal = useCallback(
    (goal: GoalMemory) => {
      if (goal.id === shownId) return;
      activateGoal(goal.id).then(
        (active) => {
          const activeId = active?.id ?? goal.id;
          setGoals((current) => current.map((item) => ({ ...item, isActive: item.id === activeId })));
          setSelectedId(activeId);
        },
        () => toast.error("Couldn't switch goal"),
      );
    },
    [shownId],
  );

  const removeGoal = useCallback((goal: GoalMemory) => {
    deleteMemory(goal.id).then(
      () => {
        const remaining = goalsRef.current.filter((item) => item.id !== goal.id);
        setGoals(remaining);
        // The newest remaining goal is shown, but not made the active one on the service.
        if (shownIdRef.current === goal.id) setSelectedId(remaining[0]?.id ?? null);
      },
      () => toast.error("Couldn't remove goal"),
    );
  }, []);

  const addGoal = useCallback(
    async (text: string) => {
      if (goals.length >= GOAL_LIMIT) {
        toast.error(GOAL_LIMIT_MESSAGE);
        return;
      }
      setCreating(true);
      try {
        const created = await createGoal(text);
        if (!created) throw new Error('The service returned no goal');
        setGoals((current) => newestFirst([created, ...current.filter((item) => item.id !== created.id)]));
        setSelectedId(created.id);
        toast.success(`Goal set: ${goalShortName(created)}`);
      } catch {
        toast.error("Couldn't interpret goal — try again");
      } finally {
        setCreating(false);
      }
    },
    [goals.length],
  );

  return { goals, selectedId: shownId, creating, selectGoal, removeGoal, addGoal };
}
