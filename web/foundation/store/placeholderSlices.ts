import { createSlice } from '@reduxjs/toolkit';

// Slices whose subsystems have not registered their own yet. Each keeps an
// empty initial state, so the store has all its keys and sign-out resets them.

export type PlaceholderState = Record<string, never>;

function placeholder(name: string) {
  return createSlice({ name, initialState: {} as PlaceholderState, reducers: {} }).reducer;
}

export const snapshotsReducer = placeholder('snapshots');
export const billingReducer = placeholder('billing');
export const exerciseReducer = placeholder('exercise');
export const threadsReducer = placeholder('threads');
export const organizationReducer = placeholder('organization');
export const userMetricsReducer = placeholder('userMetrics');
