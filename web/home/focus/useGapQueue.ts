import { isAxiosError } from 'axios';
import { useEffect, useState } from 'react';
import { fetchGapQueue } from './fetchGapQueue';
import type { GapQueue } from './gapQueue';

export interface GapQueueState {
  queue: GapQueue | null;
  loading: boolean;
  error: string | null;
}

interface Answer {
  goalId: string;
  queue: GapQueue | null;
  error: string | null;
}

function queueErrorText(error: unknown): string {
  const body: unknown = isAxiosError(error) ? error.response?.data : undefined;
  const text = body && typeof body === 'object' ? (body as { error?: unknown }).error : undefined;
  return typeof text === 'string' && text !== '' ? text : "Couldn't load recommendations.";
}

/**
 * The recommendation queue of the selected goal, fetched once per selection.
 * An answer for a goal that is no longer selected is dropped, and does not end
 * the loading of the request that replaced it.
 */
export function useGapQueue(goalId: string | null): GapQueueState {
  const [answer, setAnswer] = useState<Answer | null>(null);

  useEffect(() => {
    if (goalId === null) return;
    let cancelled = false;
    fetchGapQueue(goalId).then(
      (queue) => {
        if (!cancelled) setAnswer({ goalId, queue, error: null });
      },
      (error: unknown) => {
        if (!cancelled) setAnswer({ goalId, queue: null, error: queueErrorText(error) });
      },
    );
    return () => {
      cancelled = true;
      // A later visit to the same goal asks again rather than showing this answer.
      setAnswer(null);
    };
  }, [goalId]);

  if (goalId === null) return { queue: null, loading: false, error: null };
  if (answer?.goalId !== goalId) return { queue: null, loading: true, error: null };
  return { queue: answer.queue, loading: false, error: answer.error };
}
