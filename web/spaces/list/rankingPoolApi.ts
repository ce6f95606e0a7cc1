import { apiClient, servicePath } from '../../foundation/api';
import { readListItems, type ListReply, type Space } from '../../foundation/records';

/** As many spaces per list as the goal ranking scores. */
export const RANKING_POOL_LIMIT = 200;

/**
 * The spaces a goal ranks: the user's own spaces, then those shared with the
 * user, each list cut at the ranking limit. Rejects when either list fails.
 */
export async function fetchRankingPool(userId: string): Promise<Space[]> {
  const [own, shared] = await Promise.all([
    apiClient.get<ListReply<Space>>(servicePath`/spaces/user/${userId}`, { params: { viewMode: 'all', limit: RANKING_POOL_LIMIT } }),
    apiClient.get<ListReply<Space>>(servicePath`/spaces/shared-with/${userId}`, { params: { limit: RANKING_POOL_LIMIT } }),
  ]);
  // Either list may come as a plain array or inside {data}, as any list reply may.
  return [...readListItems(own.data), ...readListItems(shared.data)];
}
