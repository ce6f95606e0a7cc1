// The snapshot files: their service calls, the `snapshots` slice and its records.
export * from './filesApi';
export * from './snapshotsSlice';
export type * from './types';
export * from './snapshotsStore';
