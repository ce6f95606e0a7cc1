import { useEffect } from 'react';
import { getPostsBySpaceIdResourceId } from '../../foundation/api';
import { useAppDispatch } from '../../foundation/store';

/**
 * Loads the open resource's learning memory, on a signed-in page only. The
 * request is aborted when the space or the resource changes or the workspace
 * closes, so a late answer never replaces the memory of the resource now
 * open (whose ratings would then go to the other resource's memory ids). A
 * failure leaves the memory as it is.
 */
export function useLearningMemory(spaceId: string | undefined, resourceId: string | undefined, isPublic: boolean) {
  const dispatch = useAppDispatch();
  useEffect(() => {
    if (isPublic || !spaceId || !resourceId) return;
    const request = dispatch(getPostsBySpaceIdResourceId({ spaceId, resourceId }));
    return () => request.abort();
  }, [dispatch, spaceId, resourceId, isPublic]);
}
