import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import type { AutoAnalyzeStatus } from '../records';

export interface AutoAnalyzeEntry {
  status: AutoAnalyzeStatus;
  /** 0 to 100. */
  progress: number;
}

export interface AutoAnalyzeState {
  statusMap: Record<string, AutoAnalyzeEntry>;
}

const initialState: AutoAnalyzeState = { statusMap: {} };

const autoAnalyzeSlice = createSlice({
  name: 'autoAnalyze',
  initialState,
  reducers: {
    markPending(state, action: PayloadAction<string[]>) {
      for (const id of action.payload) state.statusMap[id] = { status: 'pending', progress: 0 };
    },
    updateStatus(state, action: PayloadAction<{ resourceId: string } & AutoAnalyzeEntry>) {
      const { resourceId, status, progress } = action.payload;
      state.statusMap[resourceId] = { status, progress };
    },
    markQuotaSkipped(state, action: PayloadAction<string[]>) {
      for (const id of action.payload) state.statusMap[id] = { status: 'quota_skipped', progress: 0 };
    },
  },
});

export const { markPending, updateStatus, markQuotaSkipped } = autoAnalyzeSlice.actions;
export const autoAnalyzeReducer = autoAnalyzeSlice.reducer;
