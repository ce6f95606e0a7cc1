import type { ThunkDispatch, UnknownAction } from '@reduxjs/toolkit';
import type { AutoAnalyzeState } from './autoAnalyzeSlice';
import type { MemoryState } from './memorySlice';
import type { ResourceState } from './resourceSlice';
import type { SpacesState } from './spacesSlice';
import type { UserState } from './userSlice';

/**
 * The part of the store the foundation owns. The store web/app assembles holds
 * these keys among the feature folders' own, so everything typed for this
 * state works on the whole store.
 */
export interface FoundationState {
  user: UserState;
  spaces: SpacesState;
  resources: ResourceState;
  autoAnalyze: AutoAnalyzeState;
  memory: MemoryState;
}

export type FoundationDispatch = ThunkDispatch<FoundationState, unknown, UnknownAction>;
