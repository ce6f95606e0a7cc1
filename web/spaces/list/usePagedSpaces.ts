import { useEffect, useRef, useState } from 'react';
import { getSharedSpaces, getUserSpaces } from '../../foundation/api/spacesApi';
import { useAppDispatch } from '../../foundation/store/hooks';
import { clearSharedSpaces, clearSpaces } from '../../foundation/store/spacesSlice';

export interface PagedSpacesLoad {
  /** True until the latest load has ended; true as well while there is no user to load for. */
  loading: boolean;
  failed: boolean;
}

/**
 * Loads the current page of the own spaces and the shared spaces into the
 * store, anew on every change of user, page or page size. Both lists are
 * cleared first and both calls run together. Loads are not cancelled, but
 * only the latest one decides the loading flag and the error (the store
 * likewise keeps only its answers).
 */
export function usePagedSpaces(userId: string | undefined, page: number, limit: number): PagedSpacesLoad {
  const dispatch = useAppDispatch();
  // Each change of the inputs is a load of its own, numbered, so an earlier
  // load of the same inputs (page 1, 2, then 1 again) cannot pass for the latest.
  const inputs = JSON.stringify([userId, page, limit]);
  const [asked, setAsked] = useState({ inputs, load: 0 });
  if (asked.inputs !== inputs) setAsked({ inputs, load: asked.load + 1 });
  const [ended, setEnded] = useState<{ load: number; failed: boolean } | null>(null);
  const running = useRef(0);

  useEffect(() => {
    if (!userId) return;
    running.current += 1;
    const run = running.current;
    dispatch(clearSharedSpaces());
    dispatch(clearSpaces());
    void Promise.allSettled([
      dispatch(getSharedSpaces({ userId, page, limit })).unwrap(),
      dispatch(getUserSpaces({ userId, page, limit, viewMode: 'all' })).unwrap(),
    ]).then((results) => {
      if (run !== running.current) return;
      setEnded({ load: asked.load, failed: results.some((result) => result.status === 'rejected') });
    });
  }, [dispatch, userId, page, limit, asked.load]);

  const current = ended !== null && ended.load === asked.load;
  return { loading: !current, failed: current && ended.failed };
}
