import { combineReducers, type Reducer } from '@reduxjs/toolkit';
import {
  autoAnalyzeReducer,
  configureAppStore,
  memoryReducer,
  resourceReducer,
  spacesReducer,
  userReducer,
} from '../foundation/store';
import { billingReducer, organizationReducer } from '../account';
import { userMetricsReducer } from '../home';
import { exerciseReducer, snapshotsReducer, threadsReducer } from '../workspace';

/** The keys the feature folders own, each with its folder's reducer. */
export interface FeatureReducers {
  /** web/workspace */
  snapshots: Reducer;
  /** web/account */
  billing: Reducer;
  /** web/workspace */
  exercise: Reducer;
  /** web/workspace */
  threads: Reducer;
  /** web/account */
  organization: Reducer;
  /** web/home */
  userMetrics: Reducer;
}

// Each feature folder's reducer, exported from its index.ts, under its key.
export const featureReducers = {
  snapshots: snapshotsReducer,
  billing: billingReducer,
  exercise: exerciseReducer,
  threads: threadsReducer,
  organization: organizationReducer,
  userMetrics: userMetricsReducer,
} satisfies FeatureReducers;

/** The root reducer: the foundation's five slices and the feature folders' own, under the store's eleven keys in their fixed order. */
export function combineAppReducers<F extends FeatureReducers>(features: F) {
  return combineReducers({
    user: userReducer,
    spaces: spacesReducer,
    resources: resourceReducer,
    snapshots: features.snapshots,
    billing: features.billing,
    exercise: features.exercise,
    threads: features.threads,
    organization: features.organization,
    userMetrics: features.userMetrics,
    autoAnalyze: autoAnalyzeReducer,
    memory: memoryReducer,
  });
}

const rootReducer = combineAppReducers(featureReducers);

export type RootState = ReturnType<typeof rootReducer>;

/** A store of the whole app; tests make a fresh one each, optionally preloaded. */
export function makeStore(preloadedState?: Partial<RootState>) {
  return configureAppStore(rootReducer, preloadedState);
}

export type AppStore = ReturnType<typeof makeStore>;

/** The page's one store, created when the entry script loads, before anything renders. */
export const store = makeStore();
