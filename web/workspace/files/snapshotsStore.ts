import { useSelector } from 'react-redux';
import type { FoundationState } from '../../foundation/store';
import type { SnapshotsState } from './snapshotsSlice';

/** The store as the snapshot views see it: the foundation's part and the snapshots. */
export interface SnapshotsStoreState extends FoundationState {
  snapshots: SnapshotsState;
}

export const useSnapshotsSelector = useSelector.withTypes<SnapshotsStoreState>();
