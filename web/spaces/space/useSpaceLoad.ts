import { useEffect, useRef, useState } from 'react';
import toast from 'react-hot-toast';
import { getSpaceById } from '../../foundation/api';
import { useAppDispatch } from '../../foundation/store';

/**
 * Loads the space into the store whenever its id or the query changes, and
 * tells whether a load runs. A load already in flight for this id is not
 * started again, so an effect that runs twice sends one request.
 */
export function useSpaceLoad(spaceId: string, token: string | null, queryText: string): boolean {
  const dispatch = useAppDispatch();
  const inFlight = useRef<string | null>(null);
  const [loading, setLoading] = useState(false);

  useEffect(() => {
    if (!spaceId || inFlight.current === spaceId) return;
    inFlight.current = spaceId;
    setLoading(true);
    dispatch(getSpaceById({ spaceId, token: token ?? undefined }))
      .unwrap()
      .catch(() => toast.error('Failed to load space'))
      .finally(() => {
        if (inFlight.current === spaceId) inFlight.current = null;
        setLoading(false);
      });
    // Any change of the query loads again, not only a new token.
  }, [dispatch, spaceId, token, queryText]);

  return loading;
}
