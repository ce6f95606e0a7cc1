import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { getRecentResources, updateUserMap } from '../api/resourcesApi';
import type { QuestionAnalysis, RecentResource, Resource, ResourceAnalysis } from '../records';
import { applyLearningCount } from './learningCounts';
import { rejectionText } from './rejectionText';
import { updateResourceLearningCount } from './spacesSlice';

export interface ResourceState {
  currentResource: Resource | null;
  currentAnalysis: ResourceAnalysis | null;
  /** Kept as the service sends it. */
  currentCausalAnalysis: unknown;
  currentQuestionAnalysis: QuestionAnalysis | null;
  isLoading: boolean;
  error: string | null;
  recentResources: RecentResource[];
  shuffledResources: RecentResource[] | null;
  isShuffled: boolean;
}

const initialState: ResourceState = {
  currentResource: null,
  currentAnalysis: null,
  currentCausalAnalysis: null,
  currentQuestionAnalysis: null,
  isLoading: false,
  error: null,
  recentResources: [],
  shuffledResources: null,
  isShuffled: false,
};

const resourceSlice = createSlice({
  name: 'resource',
  initialState,
  reducers: {
    setCurrentResource(state, action: PayloadAction<Resource | null>) {
      state.currentResource = action.payload;
      state.error = null;
    },
    setCurrentAnalysis(state, action: PayloadAction<ResourceAnalysis | null>) {
      state.currentAnalysis = action.payload;
      state.error = null;
    },
    setCurrentCausalAnalysis(state, action: PayloadAction<unknown>) {
      state.currentCausalAnalysis = action.payload;
      state.error = null;
    },
    setCurrentQuestionAnalysis(state, action: PayloadAction<QuestionAnalysis | null>) {
      state.currentQuestionAnalysis = action.payload;
      state.error = null;
    },
    clearAllAnalyses(state) {
      state.currentAnalysis = null;
      state.currentCausalAnalysis = null;
      state.currentQuestionAnalysis = null;
      state.error = null;
    },
    clearShuffledResources(state) {
      state.shuffledResources = null;
      state.isShuffled = false;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(getRecentResources.pending, (state) => {
        state.isLoading = true;
        state.error = null;
      })
      .addCase(getRecentResources.fulfilled, (state, action) => {
        state.isLoading = false;
        state.recentResources = action.payload;
        if (action.meta.arg?.shuffle) {
          state.shuffledResources = action.payload;
          state.isShuffled = true;
        }
      })
      .addCase(getRecentResources.rejected, (state, action) => {
        state.isLoading = false;
        state.error = rejectionText(action, 'Failed to fetch recent resources');
      })
      .addCase(updateUserMap.fulfilled, (state, action) => {
        const mapData = action.payload.map?.mapData;
        if (mapData && state.currentAnalysis) state.currentAnalysis.hierarchy = mapData;
      })
      .addCase(updateResourceLearningCount, (state, action) => {
        if (state.currentResource?.id === action.payload.resourceId) applyLearningCount(state.currentResource, action.payload);
      });
  },
});

export const {
  setCurrentResource,
  setCurrentAnalysis,
  setCurrentCausalAnalysis,
  setCurrentQuestionAnalysis,
  clearAllAnalyses,
  clearShuffledResources,
} = resourceSlice.actions;

export const resourceReducer = resourceSlice.reducer;
