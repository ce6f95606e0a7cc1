import { useCallback, useEffect, useRef, useState } from 'react';
import { getPostsBySpaceIdResourceId } from '../../foundation/api';
import { useAppDispatch } from '../../foundation/store';

type Request = { abort: () => void };

/**
 * Loads the learning memory when the lessons open and whenever the resource,
 * the public flag or the share token change; `loading` is true meanwhile. A
 * request is aborted when those change or the view closes, so an answer for
 * another resource never lands. `reload` loads it again quietly, after a
 * lesson was changed on the service. Failures leave the memory as it is.
 */
export function useLessonMemory(spaceId: string, resourceId: string, isPublic: boolean, accessToken: string | undefined) {
  const dispatch = useAppDispatch();
  const key = spaceId && resourceId ? JSON.stringify([spaceId, resourceId, isPublic, accessToken ?? null]) : null;
  // The load that has answered; any other key is still loading.
  const [answeredKey, setAnsweredKey] = useState<string | null>(null);
  const reloads = useRef<Request[]>([]);

  const load = useCallback(() => {
    if (!spaceId || !resourceId) return null;
    return dispatch(getPostsBySpaceIdResourceId({ spaceId, resourceId, accessToken: isPublic ? accessToken : undefined }));
  }, [dispatch, spaceId, resourceId, isPublic, accessToken]);

  useEffect(() => {
    const request = load();
    if (!request) return;
    void request.then((action) => {
      // An aborted load is followed by the one that replaced it.
      if (!('aborted' in action.meta && action.meta.aborted)) setAnsweredKey(key);
    });
    return () => {
      request.abort();
      for (const reload of reloads.current) reload.abort();
      reloads.current = [];
    };
  }, [load, key]);

  const reload = useCallback(async () => {
    const request = load();
    if (!request) return;
    reloads.current.push(request);
    await request;
    reloads.current = reloads.current.filter((r) => r !== request);
  }, [load]);

  return { loading: key !== null && key !== answeredKey, reload };
}
