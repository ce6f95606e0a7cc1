import { afterEach, describe, expect, it, vi } from 'vitest';
import toast from 'react-hot-toast';
import { apiClient } from '../api/apiClient';
import { removeSharedUser, shareSpace, getUserSpaces } from '../api/spacesApi';
import { ensureUserProfile, getUserProfile } from '../api/usersApi';
import { markPending, markQuotaSkipped, updateStatus } from './autoAnalyzeSlice';
import { resetStore } from './resetStore';
import { selectResourceSummaries } from './selectors';
import { makeStore } from '../../app/store';

vi.mock('react-hot-toast', () => ({ default: { success: vi.fn(), error: vi.fn() } }));
vi.mock('../auth/sdk', () => ({ getSessionToken: () => '' }));

afterEach(() => {
  vi.restoreAllMocks();
  vi.clearAllMocks();
});

/** A service answer the test hands out when it wants. */
function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

describe('the store', () => {
  it('drops answers that arrive after a sign-out, and keeps those of requests started afterwards', async () => {
    const store = makeStore();
    const spacesOfA = deferred<{ data: unknown }>();
    const profileOfA = deferred<{ data: unknown }>();
    vi.spyOn(apiClient, 'get').mockReturnValueOnce(spacesOfA.promise as never).mockReturnValueOnce(profileOfA.promise as never);
    const lateSpaces = store.dispatch(getUserSpaces({ userId: 'user-a' }));
    const lateProfile = store.dispatch(getUserProfile('a@x.test'));
    store.dispatch(resetStore());

    vi.spyOn(apiClient, 'post').mockResolvedValueOnce({ data: { id: 'user-b', email: 'b@x.test', name: 'B' } });
    await store.dispatch(ensureUserProfile({ email: 'b@x.test', name: 'B' }));
    spacesOfA.resolve({ data: [{ id: 'space-of-a', title: 'A' }] });
    profileOfA.resolve({ data: { id: 'user-a', email: 'a@x.test', name: 'A' } });
    await Promise.all([lateSpaces, lateProfile]);

    expect(store.getState().spaces.spaces).toEqual([]);
    expect(store.getState().spaces.isLoading).toBe(false);
    expect(store.getState().user.currentUser?.id).toBe('user-b');
  });

  it.each([
    ['spaces/setActiveFocusId', 'goal-7', (s: ReturnType<typeof state>) => s.spaces.activeFocusId, 'goal-7'],
    ['spaces/setActiveFilter', 'youtube', (s: ReturnType<typeof state>) => s.spaces.activeFilter, 'youtube'],
    ['spaces/clearSharedSpaces', undefined, (s: ReturnType<typeof state>) => s.spaces.sharedSpaces, []],
    ['spaces/clearSpaces', undefined, (s: ReturnType<typeof state>) => s.spaces.spaces, []],
  ])('answers the literal action type %s', (type, payload, read, expected) => {
    const store = makeStore({
      spaces: { ...state().spaces, spaces: [{ id: 's', title: 'S' }], sharedSpaces: [{ id: 'h', title: 'H' }] },
    });
    store.dispatch({ type, payload });
    expect(read(store.getState())).toEqual(expected);
  });

  it('gives one stable empty page of resource summaries while it holds none', () => {
    const empty = makeStore().getState();
    expect(selectResourceSummaries(empty)).toEqual({ data: [], pagination: { page: 1, limit: 50, total: 0, totalPages: 0 } });
    expect(selectResourceSummaries(makeStore().getState())).toBe(selectResourceSummaries(empty));
  });
});

function state() {
  return makeStore().getState();
}

describe('the user slice', () => {
  const profile = { id: 'u1', email: 'a@x.test', name: 'A' };
  it.each([
    [getUserProfile.rejected(new Error(''), 'r', 'a@x.test'), 'Failed to fetch user profile'],
    [ensureUserProfile.rejected(new Error(''), 'r', { email: 'a@x.test', name: 'A' }), 'Failed to ensure user profile'],
    [getUserProfile.rejected(new Error('Network Error'), 'r', 'a@x.test'), 'Network Error'],
  ])('keeps the profile on a failure and records %#', (action, text) => {
    const store = makeStore();
    store.dispatch(ensureUserProfile.fulfilled(profile, 'r', { email: 'a@x.test', name: 'A' }));
    store.dispatch(action);
    expect(store.getState().user).toEqual({ currentUser: profile, isLoading: false, error: text });
  });
});

describe('sharing', () => {
  const setting = { isPublic: true, sharedUsers: [{ inviteEmail: 'k@x.test', invitationStatus: 'pending' as const }], sharedTeams: [] };
  const arg = { spaceId: 's', sharingSetting: { isPublic: true, sharedUsers: ['k@x.test'], sharedTeams: [] as [] } };
  const withOpenSpace = () => makeStore({ spaces: { ...state().spaces, currentSpace: { id: 's', title: 'S' }, error: 'old' } });

  it('takes the new setting into the open space and says so', () => {
    const store = withOpenSpace();
    store.dispatch(shareSpace.fulfilled({ data: { sharingSetting: setting } }, 'r', arg));
    expect(store.getState().spaces.currentSpace?.sharingSetting).toEqual(setting);
    expect(store.getState().spaces.error).toBeNull();
    expect(toast.success).toHaveBeenCalledWith('Invitation sent successfully');
  });

  it('leaves everything as it was when the reply has no setting', () => {
    const store = withOpenSpace();
    store.dispatch(shareSpace.fulfilled({}, 'r', arg));
    expect(store.getState().spaces.currentSpace?.sharingSetting).toBeUndefined();
    expect(store.getState().spaces.error).toBe('old');
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('shows a failed invitation without recording it', () => {
    const store = withOpenSpace();
    store.dispatch(shareSpace.rejected(new Error(''), 'r', arg));
    expect(toast.error).toHaveBeenCalledWith('Failed to send invitation');
    store.dispatch(removeSharedUser.rejected(new Error('Request failed with status code 404'), 'r', { spaceId: 's', email: 'k@x.test' }));
    expect(toast.error).toHaveBeenCalledWith('Request failed with status code 404');
    expect(store.getState().spaces.error).toBe('old');
  });

  it('says so when someone was taken off the space', () => {
    const store = withOpenSpace();
    store.dispatch(removeSharedUser.fulfilled({ data: { sharingSetting: setting } }, 'r', { spaceId: 's', email: 'k@x.test' }));
    expect(toast.success).toHaveBeenCalledWith('User removed successfully');
  });
});

describe('the automatic analysis statuses', () => {
  it('marks, updates and skips resources', () => {
    const store = makeStore();
    store.dispatch(markPending(['a', 'b']));
    store.dispatch(updateStatus({ resourceId: 'a', status: 'analyzing', progress: 40 }));
    store.dispatch(markQuotaSkipped(['c']));
    expect(store.getState().autoAnalyze.statusMap).toEqual({
      a: { status: 'analyzing', progress: 40 },
      b: { status: 'pending', progress: 0 },
      c: { status: 'quota_skipped', progress: 0 },
    });
  });
});
