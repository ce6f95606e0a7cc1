import { apiClient, servicePath } from '../../foundation/api';
import type { Space } from '../../foundation/records';

/** As many spaces per list as the goal ranking scores. */
export const RANKING_POOL_LIMIT = 200;

function listOf(body: unknown): Space[] {
  const data = body && typeof body === 'object' ? (body as { data?: unknown }).data : undefined;
  return Array.isArray(data) ? (data as Space[]) : [];
}

/**
 * The spaces a goal ranks: the user's own spaces, then those shared with the
 * user, each list cut at the ranking limit. Rejects when either list fails.
 */
export async function fetchRankingPool(userId: string): Promise<Space[]> {
  const [own, shared] = await Promise.all([
    apiClient.get(servicePath`/spaces/user/${userId}`, { params: { viewMode: 'all', limit: RANKING_POOL_LIMIT } }),
    apiClient.get(servicePath`/spaces/shared-with/${userId}`, { params: { limit: RANKING_POOL_LIMIT } }),
  ]);
  return [...listOf(own.data), ...listOf(shared.data)];
}
