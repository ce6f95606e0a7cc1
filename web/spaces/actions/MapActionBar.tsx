import type { ViewType } from '../../foundation/records';

export interface MapActionBarProps {
  viewType: ViewType;
  onEdit: () => void;
  spaceId: string;
  isPublic: boolean;
}

/** Stands in for the header's action bar until it is built. */
export function MapActionBar({ viewType, spaceId, isPublic }: MapActionBarProps) {
  return (
    <div
      className="map-action-bar"
      data-screen="MapActionBar"
      data-view={viewType}
      data-space-id={spaceId}
      data-public={String(isPublic)}
    />
  );
}
