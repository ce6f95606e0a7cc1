import { useEffect, useState, type ReactNode } from 'react';
import { Navigate } from 'react-router';
import { getUserProfile } from '../api/usersApi';
import { useAppDispatch, useAppSelector } from '../store/hooks';
import { selectCurrentUser } from '../store/selectors';
import { setSupportUser } from '../support';
import { getSessionToken, useAuthInstance, useSession, useUser } from './sdk';

/**
 * Restores the sign-in state (stored refresh token, refresh, current user)
 * before showing a guarded screen, and sends a signed-out user to "/login".
 */
export function ProtectedRoute({ children }: { children?: ReactNode }) {
  const auth = useAuthInstance();
  const { isAuthenticated, isSessionLoading } = useSession();
  const { user } = useUser();
  const dispatch = useAppDispatch();
  const currentUser = useAppSelector(selectCurrentUser);
  const [restoring, setRestoring] = useState(true);
  const [refreshed, setRefreshed] = useState(false);

  useEffect(() => {
    let cancelled = false;
    const restore = async () => {
      let ok = false;
      const refreshToken = auth.getRefreshToken();
      if (refreshToken) {
        try {
          await auth.refresh(refreshToken);
          await auth.me();
          ok = true;
        } catch {
          // A stale token or an unreachable service ends in the signed-out state.
        }
      }
      if (!cancelled) {
        setRefreshed(ok);
        setRestoring(false);
      }
    };
    void restore();
    return () => {
      cancelled = true;
    };
  }, [auth]);

  const email = user?.email;
  useEffect(() => {
    if (email) void dispatch(getUserProfile(email));
  }, [dispatch, email]);

  useEffect(() => {
    if (currentUser) setSupportUser(currentUser);
  }, [currentUser]);

  if (restoring || isSessionLoading) return <div className="protected-route-restoring" />;
  if (isAuthenticated) return <>{children}</>;
  // The SDK tells its hooks about a fresh session a moment after the refresh
  // itself has finished; wait for them rather than send a signed-in user away.
  if (refreshed && getSessionToken()) return <div className="protected-route-restoring" />;
  return <Navigate to="/login" replace />;
}
