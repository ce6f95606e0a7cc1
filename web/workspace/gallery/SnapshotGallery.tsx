import { SlotPlaceholder } from '../views/SlotPlaceholder';

export interface SnapshotGalleryProps {
  isPublic: boolean;
  /** The share token; "" when none. */
  accessToken: string;
}

/** Holds the screenshots view until the snapshot gallery is built. */
export function SnapshotGallery({ isPublic, accessToken }: SnapshotGalleryProps) {
  return <SlotPlaceholder slot="screenshots" title="Screenshots" given={{ isPublic, accessToken }} />;
}
