import { createSelector } from '@reduxjs/toolkit';
import { emptyResourceSummaryPage } from '../records';
import type { RootState } from './rootReducer';

const NO_RESOURCE_SUMMARIES = Object.freeze(emptyResourceSummaryPage());

export const selectCurrentUser = (state: RootState) => state.user.currentUser;
export const selectSpaces = (state: RootState) => state.spaces.spaces;
export const selectSharedSpaces = (state: RootState) => state.spaces.sharedSpaces;
export const selectSearchableSpaces = (state: RootState) => state.spaces.searchableSpaces;
export const selectCurrentSpace = (state: RootState) => state.spaces.currentSpace;

/** The resources list reply, or one stable empty page while the store holds none. */
export const selectResourceSummaries = createSelector(
  [(state: RootState) => state.spaces.resourceSummaries],
  (summaries) => summaries ?? NO_RESOURCE_SUMMARIES,
);
