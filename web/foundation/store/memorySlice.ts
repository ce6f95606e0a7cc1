import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { getPostsBySpaceIdResourceId } from '../api/memoryApi';
import type { MemorySection, MemorySections } from '../records';

export interface MemoryState {
  /** Sections by key, "branch_" and the branch's index. */
  postsBySection: MemorySections;
  /** Sections changed here since the last clear: a reload keeps their rating and status. */
  dirtyKeys: Record<string, true>;
  loading: boolean;
  loaded: boolean;
}

const initialState: MemoryState = { postsBySection: {}, dirtyKeys: {}, loading: false, loaded: false };

/** The reply's section, with the rating and status the user gave it here where there are any. */
function keepLocalRating(reply: MemorySection, local: MemorySection | undefined): MemorySection {
  const merged = { ...reply };
  if (local?.learningStatus !== undefined) merged.learningStatus = local.learningStatus;
  if (local?.signalUsefulness !== undefined) merged.signalUsefulness = local.signalUsefulness;
  return merged;
}

const memorySlice = createSlice({
  name: 'memory',
  initialState,
  reducers: {
    clearMemory(state) {
      state.postsBySection = {};
      state.dirtyKeys = {};
      state.loaded = false;
    },
    updateLearningStatus(state, action: PayloadAction<{ sectionKey: string; learningStatus: string }>) {
      const { sectionKey, learningStatus } = action.payload;
      state.postsBySection[sectionKey] = { ...state.postsBySection[sectionKey], learningStatus };
      state.dirtyKeys[sectionKey] = true;
    },
    updateSignalUsefulness(
      state,
      action: PayloadAction<{ sectionKey: string; signalUsefulness: string; learningStatus: string }>,
    ) {
      const { sectionKey, signalUsefulness, learningStatus } = action.payload;
      state.postsBySection[sectionKey] = { ...state.postsBySection[sectionKey], signalUsefulness, learningStatus };
      state.dirtyKeys[sectionKey] = true;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(getPostsBySpaceIdResourceId.pending, (state) => {
        state.loading = true;
      })
      .addCase(getPostsBySpaceIdResourceId.rejected, (state) => {
        state.loading = false;
      })
      .addCase(getPostsBySpaceIdResourceId.fulfilled, (state, action) => {
        state.loading = false;
        state.loaded = true;
        const reply = action.payload?.data;
        if (!reply) return;
        const next: MemorySections = {};
        for (const [key, section] of Object.entries(reply)) {
          next[key] = state.dirtyKeys[key] ? keepLocalRating(section, state.postsBySection[key]) : section;
        }
        state.postsBySection = next;
      });
  },
});

export const { clearMemory, updateLearningStatus, updateSignalUsefulness } = memorySlice.actions;
export const memoryReducer = memorySlice.reducer;
