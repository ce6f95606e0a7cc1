import { useEffect, useRef } from 'react';
import { getAllSearchableSpaces } from '../api/spacesApi';
import { getUserProfile } from '../api/usersApi';
import { useAppDispatch, useAppSelector, useAppStore } from '../store/hooks';
import { selectCurrentUser, selectSearchableSpaces } from '../store/selectors';
import { useHeaderSlots } from './headerSlots';

/**
 * What the header loads when it mounts, which is on every guarded navigation:
 * the searchable spaces while that list is empty, the profile when none is
 * loaded, then the subscription status.
 */
export function useHeaderStartup(email: string | undefined): void {
  const dispatch = useAppDispatch();
  const { getSubscriptionStatus } = useHeaderSlots();
  const store = useAppStore();
  const userId = useAppSelector(selectCurrentUser)?.id;
  const noSearchableSpaces = useAppSelector(selectSearchableSpaces).length === 0;
  // The user the list was last asked for while it stayed empty. An account
  // without spaces gets an empty list back, which must not ask again.
  const askedFor = useRef<string | null>(null);

  useEffect(() => {
    if (!noSearchableSpaces) {
      askedFor.current = null;
      return;
    }
    if (!userId || askedFor.current === userId) return;
    askedFor.current = userId;
    void dispatch(getAllSearchableSpaces({ userId, viewMode: 'search' }));
  }, [dispatch, userId, noSearchableSpaces]);

  useEffect(() => {
    if (!email) return;
    let unmounted = false;
    const start = async () => {
      try {
        if (!store.getState().user.currentUser) await dispatch(getUserProfile(email));
        if (!unmounted) await dispatch(getSubscriptionStatus());
      } catch {
        // Neither failure keeps the header from working.
      }
    };
    void start();
    return () => {
      unmounted = true;
    };
  }, [dispatch, store, email, getSubscriptionStatus]);
}
