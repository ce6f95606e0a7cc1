import { createSlice } from '@reduxjs/toolkit';
import { ensureUserProfile, getUserProfile } from '../api/usersApi';
import type { UserProfile } from '../records';
import { rejectionText } from './rejectionText';

export interface UserState {
  currentUser: UserProfile | null;
  isLoading: boolean;
  error: string | null;
}

const initialState: UserState = { currentUser: null, isLoading: false, error: null };

const profileThunks = [
  [getUserProfile, 'Failed to fetch user profile'],
  [ensureUserProfile, 'Failed to ensure user profile'],
] as const;

const userSlice = createSlice({
  name: 'user',
  initialState,
  reducers: {},
  extraReducers: (builder) => {
    for (const [thunk, failure] of profileThunks) {
      builder
        .addCase(thunk.pending, (state) => {
          state.isLoading = true;
          state.error = null;
        })
        .addCase(thunk.fulfilled, (state, action) => {
          state.isLoading = false;
          state.currentUser = action.payload;
          state.error = null;
        })
        .addCase(thunk.rejected, (state, action) => {
          state.isLoading = false;
          state.error = rejectionText(action, failure);
        });
    }
  },
});

export const userReducer = userSlice.reducer;
