import { useCallback } from 'react';
import type { FoundationDispatch } from '../store/state';
import { useAppDispatch } from '../store/hooks';
import { resetStore } from '../store/resetStore';
import { logSupportActivity, resetSupportSession } from '../support';
import { useAuthInstance, type AuthInstance } from './sdk';

/**
 * Signs the user out, in this order: tell the support chat, drop the legacy
 * "token" key, reset the chat's session, empty the store, and end the SDK's
 * session without waiting for it; the route guard then sends the user to
 * "/login".
 */
export function signOutUser(dispatch: FoundationDispatch, auth: AuthInstance): void {
  logSupportActivity('logout');
  localStorage.removeItem('token');
  resetSupportSession();
  dispatch(resetStore());
  auth.logout().catch(() => undefined);
}

export function useSignOutUser(): () => void {
  const dispatch = useAppDispatch();
  const auth = useAuthInstance();
  return useCallback(() => signOutUser(dispatch, auth), [dispatch, auth]);
}
