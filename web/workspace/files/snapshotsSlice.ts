import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { getFilesByResourceId, getPreviewFileUrl } from './filesApi';
import type { PendingSnapshot, UploadedFile } from './types';

export interface SnapshotsState {
  /** The last list answer's files; undefined when that answer carried no list. */
  snapshots: UploadedFile[] | undefined;
  /** Marks of any resource, in the order they were made. */
  pendingSnapshots: PendingSnapshot[];
  /** The image the gallery's viewer shows. */
  previewUrl: string;
}

const initialState: SnapshotsState = { snapshots: [], pendingSnapshots: [], previewUrl: '' };

const snapshotsSlice = createSlice({
  name: 'snapshots',
  initialState,
  reducers: {
    addPendingSnapshot(state, action: PayloadAction<PendingSnapshot>) {
      state.pendingSnapshots.push(action.payload);
    },
    removePendingSnapshot(state, action: PayloadAction<string>) {
      state.pendingSnapshots = state.pendingSnapshots.filter((mark) => mark.id !== action.payload);
    },
    clearPreviewUrl(state) {
      state.previewUrl = '';
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(getFilesByResourceId.fulfilled, (state, action) => {
        if (action.meta.staleResource) return;
        state.snapshots = action.payload?.data;
      })
      .addCase(getPreviewFileUrl.fulfilled, (state, action) => {
        const url = action.payload?.data?.url;
        if (typeof url === 'string') state.previewUrl = url;
      });
  },
});

export const { addPendingSnapshot, removePendingSnapshot, clearPreviewUrl } = snapshotsSlice.actions;
export const snapshotsReducer = snapshotsSlice.reducer;

interface WithSnapshots {
  snapshots: SnapshotsState;
}

const NO_FILES: UploadedFile[] = [];

/** The open resource's stored snapshots; none when the last list carried no list. */
export const selectStoredSnapshots = (state: WithSnapshots): UploadedFile[] => state.snapshots.snapshots ?? NO_FILES;
export const selectPendingSnapshots = (state: WithSnapshots): PendingSnapshot[] => state.snapshots.pendingSnapshots;
export const selectSnapshotPreviewUrl = (state: WithSnapshots): string => state.snapshots.previewUrl;
