import type { GoalMemory } from '../ranking/types';
import { apiClient } from './apiClient';
import { servicePath } from './servicePath';

// The service answers these calls in the envelope {success, data}; callers get `data`.
interface Envelope<T> {
  success?: boolean;
  data?: T;
}

/** The user's memories, of the given type when one is given ("goal" for goals). */
export async function listMemories(memoryType?: string): Promise<GoalMemory[]> {
  const params = memoryType === undefined ? undefined : { memoryType };
  return (await apiClient.get<Envelope<GoalMemory[]>>('/user-memory', { params })).data?.data ?? [];
}

/** A new goal, with the short name and keyword model the service made of its text. */
export async function createGoal(goalText: string): Promise<GoalMemory | undefined> {
  return (await apiClient.post<Envelope<GoalMemory>>('/user-memory/goal', { goalText })).data?.data;
}

export async function activateGoal(goalId: string): Promise<GoalMemory | undefined> {
  return (await apiClient.patch<Envelope<GoalMemory>>(servicePath`/user-memory/${goalId}/activate`)).data?.data;
}

export async function deleteMemory(memoryId: string): Promise<void> {
  await apiClient.delete(servicePath`/user-memory/${memoryId}`);
}

/** Pins spaces to a goal; reload the goals to read the new pins. */
export async function pinFocusSpaces(goalId: string, spaceIds: string[]): Promise<unknown> {
  return (await apiClient.post<Envelope<unknown>>(servicePath`/user-memory/${goalId}/focus-spaces/pin`, { spaceIds })).data?.data;
}

/** Takes spaces out of a goal's suggestions; reload the goals to read them back. */
export async function removeFocusSpaces(goalId: string, spaceIds: string[]): Promise<unknown> {
  return (await apiClient.post<Envelope<unknown>>(servicePath`/user-memory/${goalId}/focus-spaces/remove`, { spaceIds })).data?.data;
}
