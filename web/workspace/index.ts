// What web/app and web/spaces take from web/workspace: its slices (snapshots,
// exercise, threads) for the store and the workspace the space page opens.
// The workspace loads when a resource is first opened.
import { lazyScreen } from '../foundation/routes';
import type { DiscoveryLayoutProps } from './DiscoveryLayout';

export type { DiscoveryLayoutProps } from './DiscoveryLayout';
export const DiscoveryLayout = lazyScreen<DiscoveryLayoutProps>(() => import('./DiscoveryLayout').then((m) => m.DiscoveryLayout));

// The notes of the open resource: the threads slice for the store.
export { threadsReducer, type ThreadsState } from './notes/threadsSlice';
// Snapshot files: the calls, the `snapshots` slice and its records.
export {
  addPendingSnapshot,
  clearPreviewUrl,
  deleteFile,
  getFilesByResourceId,
  getPreviewFileUrl,
  getResourceByExtractionId,
  removePendingSnapshot,
  selectPendingSnapshots,
  selectSnapshotPreviewUrl,
  selectStoredSnapshots,
  snapshotsReducer,
  uploadFile,
  type SnapshotsState,
} from './files';
export type { ExtractionRecord, FileType, PendingSnapshot, UploadedFile } from './files';

// The video player's records and addresses, and the highlight markers it
// carries; the player itself loads with the workspace.
export type { VideoPlayerHandle } from './player/playerApi';
export type { HighlightMarker, PdfLocation, SeekRequest } from './workspaceRecords';
export { videoWatchUrl, videoWatchUrlAt } from './player/videoSite';
export { buildHighlightMarkers, HIGHLIGHT_MARKER_COLORS, interestTypeColor } from './preview/highlightMarkers';
export { exerciseReducer } from './lessons/exerciseSlice';
