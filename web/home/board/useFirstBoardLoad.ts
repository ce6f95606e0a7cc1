import { useEffect, useRef, useState } from 'react';
import { getRecentResources, getAllSearchableSpaces } from '../../foundation/api';
import { clearCurrentSpace } from '../../foundation/store';
import { useHomeDispatch, useHomeStore } from '../hooks';
import { getMetrics } from '../metrics/metricsApi';
import { todayUtcDate } from '../metrics/todayUtcDate';

/**
 * The board's first load, once per opening as soon as the user's id is known:
 * the searchable spaces, the recent resources (shuffled again when the store
 * still holds a shuffled list) and the week's metrics, in parallel. Returns
 * true once all three have settled, failures included.
 */
export function useFirstBoardLoad(userId: string | undefined): boolean {
  const dispatch = useHomeDispatch();
  const store = useHomeStore();
  const [loaded, setLoaded] = useState(false);
  const started = useRef(false);
  const open = useRef(false);

  useEffect(() => {
    open.current = true;
    return () => {
      open.current = false;
    };
  }, []);

  useEffect(() => {
    if (!userId || started.current) return;
    started.current = true;
    const shuffle = store.getState().resources.isShuffled;
    void Promise.allSettled([
      dispatch(getAllSearchableSpaces({ userId, viewMode: 'search' })),
      dispatch(getRecentResources({ limit: 10, shuffle })),
      dispatch(getMetrics({ duration: 7, userLocalDate: todayUtcDate() })),
    ]).then(() => {
      // Once the page has closed, the current space may already be another screen's.
      if (!open.current) return;
      setLoaded(true);
      dispatch(clearCurrentSpace());
    });
  }, [userId, dispatch, store]);

  return loaded;
}
