import { useCallback, useEffect, useRef, useState } from 'react';
import { listMemories } from '../../foundation/api';
import type { GoalMemory } from '../../foundation/ranking';

/**
 * The user's goals, listed once when the page opens and again on request
 * (after pinning or unpinning). A failure leaves the list empty; answers
 * after the page closed, or to an overtaken request, are dropped.
 */
export function useGoals(): { goals: GoalMemory[]; reloadGoals: () => Promise<void> } {
  const [goals, setGoals] = useState<GoalMemory[]>([]);
  const latest = useRef(0);

  const reloadGoals = useCallback(async () => {
    latest.current += 1;
    const request = latest.current;
    let listed: GoalMemory[];
    try {
      listed = await listMemories('goal');
    } catch {
      listed = [];
    }
    if (request === latest.current) setGoals(listed);
  }, []);

  useEffect(() => {
    void reloadGoals();
    return () => {
      // Any answer still on its way belongs to a closed page.
      latest.current += 1;
    };
  }, [reloadGoals]);

  return { goals, reloadGoals };
}
