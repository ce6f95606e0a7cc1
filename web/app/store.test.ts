import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { describe, expect, it, vi } from 'vitest';
import { getUserProfile } from '../foundation/api';
import { signOutUser, type AuthInstance } from '../foundation/auth';
import {
  configureAppStore,
  markPending,
  setActiveFocusId,
  setCurrentResource,
  updateLearningStatus,
} from '../foundation/store';
import { combineAppReducers, featureReducers, makeStore } from './store';

const KEYS = ['user', 'spaces', 'resources', 'snapshots', 'billing', 'exercise', 'threads', 'organization', 'userMetrics', 'autoAnalyze', 'memory'];

// A feature folder's slice as web/account would register it under its key.
const billingSlice = createSlice({
  name: 'billing',
  initialState: { subscription: null as { plan: string; status: string } | null, isLoading: false },
  reducers: {
    subscriptionLoaded(state, action: PayloadAction<{ plan: string; status: string }>) {
      state.subscription = action.payload;
    },
  },
});

function storeWithBilling() {
  return configureAppStore(combineAppReducers({ ...featureReducers, billing: billingSlice.reducer }));
}

const auth: AuthInstance = { getRefreshToken: () => '', refresh: vi.fn(), me: vi.fn(), logout: vi.fn(() => Promise.resolve()) };

describe("the app's store", () => {
  it('has its eleven keys in order, each feature slice in place', () => {
    expect(Object.keys(makeStore().getState())).toEqual(KEYS);
    expect(Object.keys(storeWithBilling().getState())).toEqual(KEYS);
  });

  it("returns every key, the feature folder's too, to its initial state at sign-out", () => {
    const store = storeWithBilling();
    const fresh = store.getState();
    store.dispatch(getUserProfile.fulfilled({ id: 'u1', email: 'a@x.test', name: 'A' }, 'r', 'a@x.test'));
    store.dispatch(setActiveFocusId('goal-1'));
    store.dispatch(setCurrentResource({ id: 'r1', link: 'l' }));
    store.dispatch(markPending(['r1']));
    store.dispatch(updateLearningStatus({ sectionKey: 'branch_0', learningStatus: 'Learned' }));
    store.dispatch(billingSlice.actions.subscriptionLoaded({ plan: 'pro', status: 'active' }));
    const changed = KEYS.filter((key) => store.getState()[key as keyof typeof fresh] !== fresh[key as keyof typeof fresh]);
    expect(changed).toEqual(['user', 'spaces', 'resources', 'billing', 'autoAnalyze', 'memory']);

    signOutUser(store.dispatch, auth);

    expect(store.getState()).toEqual(fresh);
    expect(auth.logout).toHaveBeenCalledTimes(1);
  });
});
