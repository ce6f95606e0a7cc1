// The store's shared part: the foundation's five slices, their actions and
// selectors, the typed hooks and the store factory web/app assembles the
// page's store with.
export { configureAppStore } from './configureAppStore';
export type { FoundationDispatch, FoundationState } from './state';
export { useAppDispatch, useAppSelector, useAppStore } from './hooks';
export { resetStore } from './resetStore';
export {
  selectCurrentSpace,
  selectCurrentUser,
  selectResourceSummaries,
  selectSearchableSpaces,
  selectSharedSpaces,
  selectSpaces,
} from './selectors';
export { userReducer, type UserState } from './userSlice';
export {
  clearCurrentSpace,
  clearSharedSpaces,
  clearSpaces,
  setActiveFilter,
  setActiveFocusId,
  setCurrentSpace,
  setPage,
  setSearchQuery,
  spacesReducer,
  updateResourceLearningCount,
  type SpacesState,
} from './spacesSlice';
export {
  clearAllAnalyses,
  clearShuffledResources,
  resourceReducer,
  setCurrentAnalysis,
  setCurrentCausalAnalysis,
  setCurrentQuestionAnalysis,
  setCurrentResource,
  type ResourceState,
} from './resourceSlice';
export { markPending, markQuotaSkipped, updateStatus, autoAnalyzeReducer, type AutoAnalyzeEntry, type AutoAnalyzeState } from './autoAnalyzeSlice';
export { clearMemory, memoryReducer, updateLearningStatus, updateSignalUsefulness, type MemoryState } from './memorySlice';
export { nextLearningCounts, type LearningCountUpdate } from './learningCounts';
export { rejectionText } from './rejectionText';
