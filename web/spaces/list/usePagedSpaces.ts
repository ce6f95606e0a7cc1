import { getSharedSpaces, getUserSpaces } from '../../foundation/api';
import { clearSharedSpaces, clearSpaces, useAppDispatch } from '../../foundation/store';
import { useLatestLoad } from '../common/useLatestLoad';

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
  const load = userId
    ? async () => {
        dispatch(clearSharedSpaces());
        dispatch(clearSpaces());
        const results = await Promise.allSettled([
          dispatch(getSharedSpaces({ userId, page, limit })).unwrap(),
          dispatch(getUserSpaces({ userId, page, limit, viewMode: 'all' })).unwrap(),
        ]);
        return results.some((result) => result.status === 'rejected');
      }
    : null;
  const { loading, outcome } = useLatestLoad(JSON.stringify([userId, page, limit]), load);
  return { loading, failed: outcome === true };
}
