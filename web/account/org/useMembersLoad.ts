import { useEffect } from 'react';
import { selectCurrentUser } from '../../foundation/store';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import { getOrganization, getOrgMembers } from './organizationApi';

/**
 * Loads the signed-in user's organisation and then its members whenever the
 * profile is present or names another user or organisation. The member list
 * is asked for only once the organisation has answered: the slice drops a
 * list that arrives while it holds no organisation, so asking for both at
 * once would lose the members whenever the list answered first.
 */
export function useMembersLoad(): void {
  const dispatch = useAccountDispatch();
  const currentUser = useAccountSelector(selectCurrentUser);
  const userId = currentUser?.id;
  const ownedOrgId = currentUser?.ownedOrg?.id;
  const hasProfile = currentUser !== null;

  useEffect(() => {
    if (!hasProfile) return;
    let cancelled = false;
    void dispatch(getOrganization()).finally(() => {
      if (!cancelled) void dispatch(getOrgMembers());
    });
    return () => {
      cancelled = true;
    };
  }, [dispatch, hasProfile, userId, ownedOrgId]);
}

/**
 * Reloads the member list after a change, when the signed-in user owns an
 * organisation; an admin of another's organisation sees the change through
 * the slice alone. Resolves to false when the reload failed.
 */
export function useMembersReload(): () => Promise<boolean> {
  const dispatch = useAccountDispatch();
  const ownedOrgId = useAccountSelector((state) => selectCurrentUser(state)?.ownedOrg?.id);
  return async () => {
    if (!ownedOrgId) return true;
    const result = await dispatch(getOrgMembers());
    return getOrgMembers.fulfilled.match(result);
  };
}
