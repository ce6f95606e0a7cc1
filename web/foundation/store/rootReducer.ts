import { combineReducers, type UnknownAction } from '@reduxjs/toolkit';
import { autoAnalyzeReducer } from './autoAnalyzeSlice';
import { memoryReducer } from './memorySlice';
import {
  billingReducer,
  exerciseReducer,
  organizationReducer,
  snapshotsReducer,
  threadsReducer,
  userMetricsReducer,
} from './placeholderSlices';
import { resetStore } from './resetStore';
import { resourceReducer } from './resourceSlice';
import { spacesReducer } from './spacesSlice';
import { userReducer } from './userSlice';

// The store's keys, in their fixed order. A subsystem registers its slice by
// putting its reducer in place of the placeholder under its key.
const slices = combineReducers({
  user: userReducer,
  spaces: spacesReducer,
  resources: resourceReducer,
  snapshots: snapshotsReducer,
  billing: billingReducer,
  exercise: exerciseReducer,
  threads: threadsReducer,
  organization: organizationReducer,
  userMetrics: userMetricsReducer,
  autoAnalyze: autoAnalyzeReducer,
  memory: memoryReducer,
});

export type RootState = ReturnType<typeof slices>;

export const rootReducer: typeof slices = (state, action: UnknownAction) =>
  slices(resetStore.match(action) ? undefined : state, action);
