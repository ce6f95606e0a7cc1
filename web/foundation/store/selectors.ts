import { createSelector } from '@reduxjs/toolkit';
import { emptyResourceSummaryPage } from '../records';
import type { FoundationState } from './state';

const NO_RESOURCE_SUMMARIES = Object.freeze(emptyResourceSummaryPage());

export const selectCurrentUser = (state: FoundationState) => state.user.currentUser;
export const selectSpaces = (state: FoundationState) => state.spaces.spaces;
export const selectSharedSpaces = (state: FoundationState) => state.spaces.sharedSpaces;
export const selectSearchableSpaces = (state: FoundationState) => state.spaces.searchableSpaces;
export const selectCurrentSpace = (state: FoundationState) => state.spaces.currentSpace;

/** The resources list reply, or one stable empty page while the store holds none. */
export const selectResourceSummaries = createSelector(
  [(state: FoundationState) => state.spaces.resourceSummaries],
  (summaries) => summaries ?? NO_RESOURCE_SUMMARIES,
);
