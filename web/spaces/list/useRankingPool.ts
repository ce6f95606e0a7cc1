import { useCallback, useEffect, useState } from 'react';
import type { Space } from '../../foundation/records';
import { fetchRankingPool } from './rankingPoolApi';

const NO_SPACES: Space[] = [];

export interface RankingPool {
  pool: Space[];
  /** Takes a renamed space's new copy in place of the old one. */
  replaceInPool: (space: Space) => void;
  /** Drops a deleted space, so a goal focus cannot show it again. */
  dropFromPool: (spaceId: string) => void;
}

/**
 * The ranking pool of the signed-in user, loaded again whenever the user id
 * changes; an answer for an earlier user id, or one after the page closed, is
 * dropped, and a failure leaves the pool empty.
 */
export function useRankingPool(userId: string | undefined): RankingPool {
  const [loaded, setLoaded] = useState<{ userId: string; spaces: Space[] } | null>(null);

  useEffect(() => {
    if (!userId) return;
    let current = true;
    fetchRankingPool(userId).then(
      (spaces) => current && setLoaded({ userId, spaces }),
      () => current && setLoaded({ userId, spaces: [] }),
    );
    return () => {
      current = false;
    };
  }, [userId]);

  const replaceInPool = useCallback((space: Space) => {
    setLoaded((last) => last && { ...last, spaces: last.spaces.map((s) => (s.id === space.id ? space : s)) });
  }, []);
  const dropFromPool = useCallback((spaceId: string) => {
    setLoaded((last) => last && { ...last, spaces: last.spaces.filter((s) => s.id !== spaceId) });
  }, []);

  // A pool of another user (or of none) is never shown.
  const pool = loaded && loaded.userId === userId ? loaded.spaces : NO_SPACES;
  return { pool, replaceInPool, dropFromPool };
}
