import { apiClient } from '../../foundation/api';
import type { GapQueue } from './gapQueue';

/** The recommendation queue of one goal, or of the active goal when no id is given. */
export async function fetchGapQueue(goalId?: string): Promise<GapQueue | null> {
  const params = goalId ? { goalId } : undefined;
  const reply = await apiClient.get<{ data?: GapQueue | null }>('/gap-to-queue', { params });
  return reply.data?.data ?? null;
}
